#pragma once

#include "app/heldowner.h"
#include "core/mapstore.h"
#include "core/routines.h"
#include "display/tilesheets.h"
#include "workspace/settingsrules.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tess {

// The map settings dialog "設定": size, kind names, compass switch and tile sheets of the
// current map. Made once by the main window and afterwards only shown (open) and hidden;
// while it is shown the main window is disabled. OK hands the entries to the settings command,
// which stores them into the current map and has the main window reload its sheets and redraw;
// Cancel, Escape and the close box only hide it. It reads the store, never writes it.
class MapSettingsDialog : public QDialog {
    Q_OBJECT
public:
    // The settings command of OK: true when every entry was taken and the dialog closes.
    using OkCommand = std::function<bool(const SettingsEntries &entries)>;

    // mainSheets are the main window's holders FloorPalet and WallPalet, read at each opening
    // for the previews; mainWindow is disabled while the dialog is shown and is its parent;
    // routines give the questions and messages.
    MapSettingsDialog(const MapTable &table, const AppState &app, EditorRoutines &routines,
                      const TileSheets &mainSheets, QWidget *mainWindow, const QString &programDir,
                      OkCommand ok);

    // The bar command "設定(&S)": with no map, the message "設定するマップがありません" and
    // nothing else; otherwise the main window is disabled and the dialog filled and shown.
    void open() override;

    // The dialog's own holders, loaded only by a choice in the sheet lists.
    const TileSheets &previewSheets() const { return m_own; }

public slots:
    void reject() override; // Escape acts as Cancel

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void fill();
    void showPreviewTiles(const TileSheets &sheets);
    void showPreviewStrip(bool floor, const QImage &sheet);
    void fillSheetList(QComboBox *list, const QString &folder, const QString &mapSheet);
    void chooseSheet(bool floor);
    void pressOk();
    void closeDialog();
    void centreOnScreen();

    const MapTable &m_table;
    const AppState &m_app;
    EditorRoutines &m_routines;
    const TileSheets &m_mainSheets;
    QWidget *m_mainWindow;
    HeldOwner m_held; // disabled while this is shown
    QString m_programDir;
    TileSheets m_own; // the dialog's FloorPalet and WallPalet
    QImage m_floorStrip;
    QImage m_wallStrip;
    bool m_placed = false;

    QLineEdit *m_sizeX = nullptr;
    QLineEdit *m_sizeY = nullptr;
    std::array<QLineEdit *, KindsOffered> m_floorNames{};
    std::array<QLineEdit *, KindsOffered> m_wallNames{};
    QLabel *m_floorView = nullptr;
    QLabel *m_wallView = nullptr;
    QCheckBox *m_setting = nullptr;
    QComboBox *m_floorList = nullptr;
    QComboBox *m_wallList = nullptr;
    OkCommand m_okCommand;
};

} // namespace tess
