#pragma once

#include <QString>

namespace tess {

// The system's own texts: captions, messages and questions, used wherever they appear.
namespace texts {
inline QString programTitle() { return QStringLiteral("Tessarel2"); }
inline QString mainCaption() { return QStringLiteral("Tessarel Second Edtion"); }
inline QString converterCaption() { return QStringLiteral("マップデータTessconv"); }
inline QString converterTitle() { return QStringLiteral("Tessconv"); }
inline QString editorVersion() { return QStringLiteral("0.11"); }
inline QString converterVersion() { return QStringLiteral("0.07"); }

inline QString readFailed() { return QStringLiteral("読み込みに失敗しました"); }
inline QString saveFailed() { return QStringLiteral("保存に失敗しました"); }
inline QString noMapShown() { return QStringLiteral("マップが表示されていません"); }
inline QString noMapToSave() { return QStringLiteral("保存するマップがありません"); }
inline QString noMapToSet() { return QStringLiteral("設定するマップがありません"); }
inline QString tooManyMaps(int count) { return QString::number(count) + QStringLiteral("つ以上のマップを開くことはできません"); }
inline QString askOverwrite() { return QStringLiteral("同名ファイルがあります。上書きしますか？"); }
inline QString askClearLevel() { return QStringLiteral("現在のマップを初期化します。よろしいですか？"); }
inline QString askCloseTab() { return QStringLiteral("現在のタブを閉じますか？"); }
inline QString askQuit() { return QStringLiteral("終了しますか？"); }
inline QString savedAs(const QString &fileName) { return fileName + QStringLiteral("として保存しました"); }
inline QString converted() { return QStringLiteral("正常に変換されました"); }
inline QString badMapSize()
{
    return QStringLiteral("マップのサイズが不正な値です。") + QString::number(5) + QStringLiteral("～")
        + QString::number(100) + QStringLiteral("の数値を入力してください。");
}
// The defaults file could not be read: named so that the user knows which file to mend.
inline QString defaultsUnreadable() { return QStringLiteral("既定値ファイル defalut.dat を読み込めませんでした"); }
} // namespace texts

} // namespace tess
