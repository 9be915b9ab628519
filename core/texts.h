#pragma once

#include "core/constants.h"

#include <QString>
#include <QStringList>

namespace tess {

// Every text the programs show: captions, messages and questions, kept in one place so that
// each reads the same wherever it appears.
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
// The mark in front of a converted file's proposed name.
inline QString convertedMark() { return QStringLiteral("（変換済）"); }
inline QString converted() { return QStringLiteral("正常に変換されました"); }
inline QString badMapSize()
{
    return QStringLiteral("マップのサイズが不正な値です。") + QString::number(MinMapSize) + QStringLiteral("～")
        + QString::number(MaxMapSize) + QStringLiteral("の数値を入力してください。");
}
// The defaults file could not be read: named so that the user knows which file to mend.
inline QString defaultsUnreadable() { return QStringLiteral("既定値ファイル defalut.dat を読み込めませんでした"); }
// A map's tile sheets could not be loaded: the map stays open with the pictures shown before.
inline QString sheetsUnreadable(const QString &wallFile, const QString &floorFile)
{
    return QStringLiteral("タイルシートを読み込めませんでした（wall/") + wallFile + QStringLiteral("、floor/")
        + floorFile + QStringLiteral("）");
}
// A sheet chosen in the map settings could not be loaded for its preview.
inline QString previewSheetUnreadable(const QString &folder, const QString &file)
{
    return QStringLiteral("タイルシートを読み込めませんでした（") + folder + QStringLiteral("/") + file
        + QStringLiteral("）");
}
// The memo pane's two tabs.
inline QString memoTextTab() { return QStringLiteral("TEXT"); }
inline QString memoHtmlTab() { return QStringLiteral("HTML"); }
// The tab caption of a map that has never been saved.
inline QString newMapTab() { return QStringLiteral("NEW"); }
// The file dialog in its two modes: window caption and OK caption. The OK caption tells the
// modes apart.
inline QString openDialogCaption() { return QStringLiteral("マップを開く"); }
inline QString openDialogOk() { return QStringLiteral("読込"); }
inline QString saveDialogCaption() { return QStringLiteral("マップを保存する"); }
inline QString saveDialogOk() { return QStringLiteral("保存"); }
inline QString fileDialogCancel() { return QStringLiteral("キャンセル"); }
// The label before the file dialog's drive list, and its design caption (always replaced
// before the dialog is shown).
inline QString fileDialogLocation() { return QStringLiteral("ファイルの場所："); }
inline QString fileDialogDesignCaption() { return QStringLiteral("Form2"); }
// The main window's caption while the pointer moves over the map: the cell under it follows.
inline QString hoverCaptionPrefix() { return QStringLiteral("Tessarel 2 Ver."); }
// Saving met a character that CP932 cannot hold: the message's second line names the
// character and where it is; the places are named as the settings dialog and the level
// buttons show them, counted from 1.
inline QString unencodableCharacter(const QString &character, const QString &place)
{
    return QStringLiteral("（「") + character + QStringLiteral("」は保存できない文字です：") + place
        + QStringLiteral("）");
}
inline QString memoPlace(int levelNumber) { return QString::number(levelNumber) + QStringLiteral("階のメモ"); }
inline QString floorNamePlace(int number) { return QStringLiteral("床の名前 ") + QString::number(number); }
inline QString wallNamePlace(int number) { return QStringLiteral("壁の名前 ") + QString::number(number); }
inline QString floorFilePlace() { return QStringLiteral("床のファイル名"); }
inline QString wallFilePlace() { return QStringLiteral("壁のファイル名"); }
// Reading failed, and the file's first line shows it is of the other map format.
inline QString oldFormatMap() { return QStringLiteral("（旧形式のマップです。Tessconv で変換してください）"); }
inline QString alreadyCurrentFormat() { return QStringLiteral("（すでに新しい形式のマップです）"); }
// The file dialog's name box names no file to save.
inline QString enterFileName() { return QStringLiteral("ファイル名を入力してください"); }
// The help page could not be opened (no browser, or the page is missing): where it is.
inline QString helpUnavailable(const QString &path) { return QStringLiteral("ヘルプを開けませんでした\n") + path; }

// Undo and redo of map edits: the two items of the edit menu.
// The zoom items of the view menu.
inline QString zoomInMenu() { return QStringLiteral("拡大(&I)"); }
inline QString zoomOutMenu() { return QStringLiteral("縮小(&O)"); }
inline QString zoomActualMenu() { return QStringLiteral("等倍(&Z)"); }
inline QString zoomFitMenu() { return QStringLiteral("全体を表示(&W)"); }
inline QString undoMenu() { return QStringLiteral("元に戻す(&U)"); }
inline QString redoMenu() { return QStringLiteral("やり直し(&R)"); }
// Every level saved as pictures: the folder named in the message, the menu item after the
// bitmap export, and the progress dialog's text and cancel button.
inline QString levelPicturesSavedIn(const QString &folder) { return folder + QStringLiteral("に全階の画像を保存しました"); }
inline QString saveAllLevelsItem() { return QStringLiteral("全階を画像に保存(&P)"); }
inline QString levelPicturesProgress() { return QStringLiteral("全階の画像を保存しています…"); }
inline QString levelPicturesCancel() { return QStringLiteral("中止"); }
// The command lines of both programs: option descriptions of the help, and their mistakes.
inline QString helpOptionText() { return QStringLiteral("この説明を表示します。"); }
inline QString versionOptionText() { return QStringLiteral("バージョンを表示します。"); }
inline QString editorDescription()
{
    return QStringLiteral("ダンジョンの階層マップを編集します。マップファイルを指定すると起動後に開きます（最大6つ）。");
}
inline QString exportPngOptionText()
{
    return QStringLiteral("ウィンドウを開かずに、マップの全階をPNG画像としてフォルダに保存します。");
}
inline QString exportPngValueName() { return QStringLiteral("フォルダ"); }
inline QString doubleOptionText() { return QStringLiteral("--export-png の画像を2倍表示の大きさで保存します。"); }
inline QString mapFilesArgument() { return QStringLiteral("マップ"); }
inline QString mapFilesArgumentText() { return QStringLiteral("開くマップファイル（.map）。"); }
inline QString mapFilesSyntax() { return QStringLiteral("[マップ.map…]"); }
inline QString seeHelp() { return QStringLiteral("使い方は --help で表示されます。"); }
inline QString exportNeedsOneMap() { return QStringLiteral("--export-png にはマップファイルを1つ指定してください。"); }
inline QString doubleNeedsExport() { return QStringLiteral("--double は --export-png と共に指定してください。"); }
inline QString converterDescription()
{
    return QStringLiteral("旧形式のマップファイルを現在の形式に変換します。引数がなければウィンドウを開きます。");
}
inline QString forceOptionText() { return QStringLiteral("変換後のファイルがあれば上書きします。"); }
inline QString oldMapArgument() { return QStringLiteral("旧マップ"); }
inline QString oldMapArgumentText() { return QStringLiteral("変換する旧形式のマップファイル。"); }
inline QString newMapArgument() { return QStringLiteral("新マップ"); }
inline QString newMapArgumentText() { return QStringLiteral("変換後のマップファイル（.mapがなければ付けます）。"); }
inline QString convertNeedsTwoMaps() { return QStringLiteral("旧マップと新マップの2つのファイルを指定してください。"); }
inline QString overwriteNeedsForce() { return QStringLiteral("同名ファイルがあります。上書きするには --force を指定してください。"); }

// Recovery copies and backups.
// Asked at start-up when an editor that ended without saving left copies of its maps.
// Below it, one a line, the files the restored maps will be saved to.
inline QString askRestore(const QStringList &savePaths = {})
{
    QString question = QStringLiteral("前回保存されなかったマップがあります。復元しますか？");
    for (const QString &path : savePaths)
        question += QLatin1Char('\n') + path;
    return question;
}
// An export's message with the folder its files are in on a second line, for a data folder
// apart from the program's, where the user would not look by themselves.
inline QString withFolderLine(const QString &message, const QString &folder) { return message + QLatin1Char('\n') + folder; }
// The tool menu and its switch of the mode toggles' keys.
inline QString toolMenu() { return QStringLiteral("ツール(&K)"); }
inline QString modeKeysItem() { return QStringLiteral("Shift・Ctrl でモードを切り替える(&M)"); }
// The tooltip of a map tab whose map has unsaved work.
inline QString unsavedTabTip() { return QStringLiteral("保存されていない変更があります"); }
// A line of the restore question: the map's file (or its tab caption when it has none) and
// when its copy was written.
inline QString restoreLine(const QString &map, const QString &copyTime)
{
    return map + QStringLiteral("（") + copyTime + QStringLiteral(" の時点）");
}
// The second line of the exit and close questions, naming the tabs with unsaved work.
inline QString unsavedLine(const QStringList &captions)
{
    return QStringLiteral("（保存されていない変更があります：") + captions.join(QStringLiteral("、"))
        + QStringLiteral("）");
}
// Logged on stderr when a recovery copy fails a second time in a row.
inline QString recoveryCopyFailed(const QString &path)
{
    return QStringLiteral("復元用のコピーを書き込めませんでした: ") + path;
}
// The level menu and its dialogs.
inline QString levelMenu() { return QStringLiteral("階(&L)"); }
inline QString insertLevelItem() { return QStringLiteral("階を挿入(&I)"); }
inline QString duplicateLevelItem() { return QStringLiteral("階を複製(&D)"); }
inline QString deleteLevelItem() { return QStringLiteral("階を削除(&X)"); }
inline QString moveLevelUpItem() { return QStringLiteral("階を上へ移動(&U)"); }
inline QString moveLevelDownItem() { return QStringLiteral("階を下へ移動(&W)"); }
inline QString shiftLevelItem() { return QStringLiteral("階の内容をずらす(&S)..."); }
inline QString goToLevelItem() { return QStringLiteral("階へ移動(&G)..."); }
inline QString copyLevelItem() { return QStringLiteral("他のマップへ階をコピー(&M)..."); }
inline QString askDeleteLevel(int number) { return QString::number(number) + QStringLiteral("階を削除しますか？"); }
inline QString shiftTitle() { return QStringLiteral("階の内容をずらす"); }
inline QString shiftColumns() { return QStringLiteral("横（列、負は左）:"); }
inline QString shiftRows() { return QStringLiteral("縦（行、負は上）:"); }
inline QString shiftLosesWarning() { return QStringLiteral("マップの外に出る床・壁・注記は失われます"); }
inline QString goToLevelTitle() { return QStringLiteral("階へ移動"); }
inline QString goToLevelLabel(int levels)
{
    return QStringLiteral("階（1～") + QString::number(levels) + QStringLiteral("）:");
}
inline QString copyLevelTitle() { return QStringLiteral("他のマップへ階をコピー"); }
inline QString copyLevelLabel() { return QStringLiteral("コピー先のマップ:"); }
inline QString ghostBelowItem() { return QStringLiteral("下の階を重ねて表示(&B)"); }
inline QString ghostAboveItem() { return QStringLiteral("上の階を重ねて表示(&N)"); }

// The tools beside the pen.
inline QString penTool() { return QStringLiteral("ペン(&P)"); }
inline QString selectTool() { return QStringLiteral("範囲選択(&S)"); }
inline QString fillTool() { return QStringLiteral("塗りつぶし(&F)"); }
inline QString roomTool() { return QStringLiteral("部屋(&R)"); }
// The walk tool and its trail switch.
inline QString walkTool() { return QStringLiteral("歩いて描く(&W)"); }
inline QString walkTrailItem() { return QStringLiteral("掘り進む(&G)"); }
inline QString cutItem() { return QStringLiteral("切り取り(&T)"); }
inline QString copyItem() { return QStringLiteral("コピー(&O)"); }
inline QString pasteItem() { return QStringLiteral("貼り付け(&P)"); }
inline QString deleteItem() { return QStringLiteral("削除(&D)"); }
inline QString selectAllItem() { return QStringLiteral("すべて選択(&A)"); }
// A clipboard whose region text is damaged or not one this editor can read.
inline QString clipboardNotRegion() { return QStringLiteral("クリップボードの範囲データを読み取れませんでした。何も貼り付けていません。"); }

// Notes on cells: the tool, its dialog and the find panel.
inline QString noteTool() { return QStringLiteral("注記(&N)"); }
inline QString noteDialogTitle() { return QStringLiteral("注記"); }
inline QString noteMarkerLabel() { return QStringLiteral("記号"); }
inline QString noteTextLabel() { return QStringLiteral("注記"); }
inline QString noteOk() { return QStringLiteral("OK"); }
inline QString noteCancel() { return QStringLiteral("キャンセル"); }
inline QString noteDelete() { return QStringLiteral("削除"); }
inline QString askRemoveNote() { return QStringLiteral("この注記を削除しますか？"); }
inline QString findItem() { return QStringLiteral("検索(&F)"); }
inline QString findTitle() { return QStringLiteral("検索"); }
inline QString findPlaceholder() { return QStringLiteral("注記とメモから探す文字"); }
// A row of the find panel: "3階 (12,5) [K] text" for a note, "3階 メモ 2行目: text" for a memo line.
inline QString foundLevel(int levelNumber) { return QString::number(levelNumber) + QStringLiteral("階"); }
inline QString foundMemoLine(int lineNumber) { return QStringLiteral("メモ ") + QString::number(lineNumber) + QStringLiteral("行目"); }
// The notes file beside a map: what its reader refused or left out, below the first line.
inline QString notesReadFailed(const QString &reason)
{
    return QStringLiteral("注記を読み込めませんでした") + QLatin1Char('\n') + reason;
}
inline QString notesNotAFile() { return QStringLiteral("注記ファイルが通常のファイルではありません"); }
inline QString notesTooLarge() { return QStringLiteral("注記ファイルが16MBを超えています"); }
inline QString notesCannotRead() { return QStringLiteral("注記ファイルを開けません"); }
inline QString notesBadHeader() { return QStringLiteral("1行目が TessarelNotes = 1 ではありません"); }
inline QString notesBadUtf8(int line) { return QString::number(line) + QStringLiteral("行目に UTF-8 ではないバイトがあります"); }
inline QString notesBadLine(int line) { return QString::number(line) + QStringLiteral("行目の形式が正しくありません"); }
inline QString notesTwiceOnCell(int line)
{
    return QString::number(line) + QStringLiteral("行目のマスには前の行にも注記があります");
}
inline QString notesOutsideMap(int count)
{
    return QStringLiteral("マップの外にある注記") + QString::number(count) + QStringLiteral("件を除きました");
}
// The files of the program's own choices could not be written (the old file stays): what the
// user loses by it, and where the file is on a second line.
inline QString settingsNotWritten(const QString &path)
{
    return QStringLiteral("設定ファイル settings.dat を書き込めませんでした。次回の起動では、ウィンドウの位置や大きさなどが以前のままになります。")
        + QLatin1Char('\n') + path;
}
inline QString preferencesNotWritten(const QString &path)
{
    return QStringLiteral("設定ファイル preferences.ini を書き込めませんでした。設定の変更は次回の起動に引き継がれません。")
        + QLatin1Char('\n') + path;
}
// The file menu's close and recent-files items, and a recent file that is gone.
inline QString closeItem() { return QStringLiteral("閉じる(&C)"); }
inline QString recentFilesItem() { return QStringLiteral("最近使ったファイル(&R)"); }
inline QString recentFileMissing(const QString &path) { return QStringLiteral("ファイルが見つかりません\n") + path; }
// A map of the copy-to-map list: its tab's number and caption, and its file once saved.
inline QString copyTarget(int tabNumber, const QString &caption, const QString &path)
{
    const QString named = QString::number(tabNumber) + QStringLiteral(": ") + caption;
    return path.isEmpty() ? named : named + QStringLiteral("（") + path + QStringLiteral("）");
}
// The last lines of the restore question: what いいえ does with the copies, and the folder.
inline QString restoreDeclinedLines(const QString &backupFolder)
{
    return QStringLiteral("「いいえ」ではマップのコピーは backup フォルダーに移します\n") + backupFolder;
}
// The help page shown by the editor itself when no browser opens it.
inline QString helpWindowTitle() { return QStringLiteral("Tessarel2 ヘルプ"); }
inline QString helpContents() { return QStringLiteral("目次"); }
// A file beside a map that a save must replace is not a regular file: nothing is written.
inline QString sideFileIsLink(const QString &name)
{
    return name + QStringLiteral(" がリンクのため保存できません");
}
inline QString sideFileNotAFile(const QString &name)
{
    return name + QStringLiteral(" が通常のファイルではないため保存できません");
}
// Another program changed a map's file since it was opened or saved here.
inline QString askOverwriteChanged(const QString &fileName)
{
    return fileName + QStringLiteral("はほかのプログラムで変更されています。上書きしますか？");
}
inline QString askReopenChanged(const QString &fileName)
{
    return fileName + QStringLiteral("はほかのプログラムで変更されています。開き直しますか？");
}
// Recovery copies that cannot be written: the notice in the window naming the map and the
// reason, the notice when its copy is written again, and the line the exit and close
// questions add for such a map.
inline QString copyFailedNotice(const QString &caption, const QString &reason)
{
    return QStringLiteral("「") + caption + QStringLiteral("」の復元用のコピーを書き込めませんでした: ") + reason;
}
inline QString copyWrittenNotice(const QString &caption)
{
    return QStringLiteral("「") + caption + QStringLiteral("」の復元用のコピーをまた書き込めるようになりました");
}
inline QString copyNoFolder(const QString &folder)
{
    return QStringLiteral("フォルダー ") + folder + QStringLiteral(" を作れません");
}
inline QString copyCannotHold() { return QStringLiteral("マップの内容をファイルに書き表せません"); }
inline QString copyCannotWrite()
{
    return QStringLiteral("ファイルを書き込めません（ディスクの空きがないか、書き込みが許されていません）");
}
inline QString copyMissingLine() { return QStringLiteral("（このマップは復元用のコピーを書き込めていません）"); }
} // namespace texts

} // namespace tess
