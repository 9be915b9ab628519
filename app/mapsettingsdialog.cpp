/*
 * Shows the current map's size, kind names, check box and sheet files for editing, and hands the
 * edited values to a command supplied by the caller. The controls are built once; open() then
 * refills them from the map on each showing, so entries left by a cancelled showing are not
 * carried over. Picking a sheet changes only the preview strip here, while the map's data is only
 * read. OK gathers the entries and closes the dialog if the command accepts them. Each way out
 * goes through closeDialog(), which ends the hold that open() put on the main window.
 */
#include "app/mapsettingsdialog.h"

#include "core/rounding.h"
#include "core/texts.h"
#include "ui/uifonts.h"
#include "ui/placecontrol.h"
#include "display/tilesheets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace tess {

namespace {

// The dialog's client area and the preview strips, in twips.
constexpr int DialogWidthTw = 7305;
constexpr int DialogHeightTw = 6555;
constexpr int StripWidthTw = 375;
constexpr int StripHeightTw = 5655;

// A check box that the user only ticks and clears; a greyed state comes from the map alone.
class SettingCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // Setting the state directly replaces QCheckBox's own cycle, which on a tristate box would let
    // clicks reach the grey state too.
    void nextCheckState() override { setCheckState(clickedCheckState(checkState())); }
};

QLabel *label(QWidget *parent, const char *name, const QString &text, int leftTw, int topTw,
             int widthTw, int heightTw)
{
    auto *caption = placeControl(new QLabel(text, parent), name, leftTw, topTw, widthTw, heightTw);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return caption;
}

// Keeps a count from the application state within the rows the dialog has: -1 becomes 0, and a
// count above KindsOffered becomes KindsOffered.
int kindsShown(qint16 kinds)
{
    return std::clamp(int(kinds), 0, KindsOffered);
}

} // namespace

// Only builds the controls; the map's values and the sheet lists come in with fill(), so a map
// need not exist yet.
MapSettingsDialog::MapSettingsDialog(const MapTable &table, const AppState &app, EditorRoutines &routines,
                                     const TileSheets &mainSheets, QWidget *mainWindow, const QString &programDir,
                                     OkCommand ok)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                              | Qt::MSWindowsFixedSizeDialogHint),
      m_table(table), m_app(app), m_routines(routines), m_mainSheets(mainSheets),
      m_mainWindow(mainWindow), m_held(mainWindow), m_programDir(programDir), m_okCommand(std::move(ok))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("設定"));
    setFont(gothicFont(9));
    setFixedSize(pixelRect(0, 0, DialogWidthTw, DialogHeightTw).size());
    buildControls();
}

void MapSettingsDialog::buildControls()
{
    label(this, "Label1", QStringLiteral("マップのサイズ　横："), 120, 120, 1815, 255);
    m_sizeX = placeControl(new QLineEdit(this), "txtMapSizeX", 1920, 120, 735, 270);
    label(this, "Label2", QStringLiteral("縦："), 2760, 120, 375, 255);
    m_sizeY = placeControl(new QLineEdit(this), "txtMapSizeY", 3120, 120, 735, 270);

    auto *floorFrame = placeControl(new QGroupBox(QStringLiteral("床の名前"), this), "Frame2", 120, 480, 2295, 6015);
    // Positions are relative to the frame: rows start at 240, 600, 960 and so on, and boxes 270
    // high leave a gap of 90 between them.
    for (int i = 0; i < KindsOffered; ++i) {
        const QByteArray name = "txtFloorName" + QByteArray::number(i);
        m_floorNames[i] = placeControl(new QLineEdit(floorFrame), name.constData(), 480, 240 + 360 * i, 1695, 270);
    }
    // The strip is a child of the dialog, not of the frame, so its top is in the dialog's
    // coordinates: the frame's 480 plus the first box's 240 gives 720. A change to the frame's
    // place or the first row must be made here as well.
    m_floorView = placeControl(new QLabel(this), "FloorView", 240, 720, StripWidthTw, StripHeightTw);

    auto *wallFrame = placeControl(new QGroupBox(QStringLiteral("壁の名前"), this), "Frame1", 2520, 480, 2295, 6015);
    for (int i = 0; i < KindsOffered; ++i) {
        const QByteArray name = "txtWallName" + QByteArray::number(i);
        m_wallNames[i] = placeControl(new QLineEdit(wallFrame), name.constData(), 480, 240 + 360 * i, 1695, 270);
    }
    m_wallView = placeControl(new QLabel(this), "WallView", 2640, 720, StripWidthTw, StripHeightTw);

    m_setting = placeControl(new SettingCheckBox(QStringLiteral("方角を表示する"), this), "chkSetting0", 4920, 600, 2175, 255);
    m_setting->setTristate(true);
    label(this, "Label3", QStringLiteral("床のファイル名："), 4920, 960, 2055, 255);
    m_floorList = placeControl(new QComboBox(this), "cmbFloor", 4920, 1200, 2295, 300);
    label(this, "Label4", QStringLiteral("壁のファイル名"), 4920, 1560, 2295, 255);
    m_wallList = placeControl(new QComboBox(this), "cmbWall", 4920, 1800, 2295, 300);
    auto *ok = placeControl(new QPushButton(QStringLiteral("設定"), this), "cmdOk", 4920, 6120, 1095, 375);
    auto *cancel = placeControl(new QPushButton(QStringLiteral("キャンセル"), this), "cmdCancel", 6120, 6120, 1095, 375);

    // The strips lie over the frames' left margins, beside the name boxes.
    for (QLabel *view : {m_floorView, m_wallView}) {
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view->raise();
    }
    // The images take the labels' pixel size and start in the button colour, giving
    // copyPreviewTiles() something to draw into. The wall strip is a copy that QImage separates at
    // the first write.
    const QSize strip = m_floorView->size();
    const QColor face = palette().color(QPalette::Button);
    m_floorStrip = QImage(strip, QImage::Format_RGB32);
    m_floorStrip.fill(face);
    m_wallStrip = m_floorStrip;
    m_floorView->setPixmap(QPixmap::fromImage(m_floorStrip));
    m_wallView->setPixmap(QPixmap::fromImage(m_wallStrip));

    // activated comes only from a choice by the user, so filling the lists in fillSheetList()
    // loads no sheet.
    connect(m_floorList, &QComboBox::activated, this, [this] { chooseSheet(true); });
    connect(m_wallList, &QComboBox::activated, this, [this] { chooseSheet(false); });
    connect(ok, &QPushButton::clicked, this, &MapSettingsDialog::pressOk);
    connect(cancel, &QPushButton::clicked, this, &MapSettingsDialog::closeDialog);
}

// Returns as soon as the window is shown; the result arrives later through m_okCommand. The check
// comes before the hold, so a refused opening leaves the main window alone, and before fill(),
// which reads the current map.
void MapSettingsDialog::open()
{
    if (!settingsCanOpen(m_table, m_app)) {
        m_routines.prompts().message(texts::noMapToSet());
        return;
    }
    m_held.hold();
    setEnabled(true); // a window stays usable under its disabled owner
    fill();
    if (!m_placed)
        centreOnScreen();
    show();
    raise();
    activateWindow();
}

void MapSettingsDialog::fill()
{
    const MapData &map = m_table.current().data;
    const SettingsView view = settingsViewOf(map, m_app);
    m_sizeX->setText(view.width);
    m_sizeY->setText(view.height);
    // Starts again from the main window's sheets, replacing a preview picked in an earlier
    // showing.
    showPreviewTiles(m_mainSheets);
    // The smaller count is the limit, so neither the map's names nor the boxes are read past their
    // end.
    for (int i = 0; i < std::min(int(view.floorNames.size()), KindsOffered); ++i)
        m_floorNames[i]->setText(view.floorNames[i]);
    for (int i = 0; i < std::min(int(view.wallNames.size()), KindsOffered); ++i)
        m_wallNames[i]->setText(view.wallNames[i]);
    // Set from code, the state does not pass through nextCheckState(), so a grey one can be shown.
    m_setting->setCheckState(view.checkState);
    fillSheetList(m_floorList, QStringLiteral("floor"), map.FloorFileName);
    fillSheetList(m_wallList, QStringLiteral("wall"), map.WallFileName);
}

void MapSettingsDialog::showPreviewTiles(const TileSheets &sheets)
{
    showPreviewStrip(true, sheets.floor);
    showPreviewStrip(false, sheets.wall);
}

// The pixmap is a copy of the strip image, so the label must be given a new one after each
// drawing.
void MapSettingsDialog::showPreviewStrip(bool floor, const QImage &sheet)
{
    if (floor) {
        copyPreviewTiles(m_floorStrip, sheet, kindsShown(m_app.floorKinds), FloorPreviewFirstX);
        m_floorView->setPixmap(QPixmap::fromImage(m_floorStrip));
    } else {
        copyPreviewTiles(m_wallStrip, sheet, kindsShown(m_app.wallKinds), WallPreviewFirstX);
        m_wallView->setPixmap(QPixmap::fromImage(m_wallStrip));
    }
}

// The list outlives each showing, so it is cleared before the folder's files are added again.
void MapSettingsDialog::fillSheetList(QComboBox *list, const QString &folder, const QString &mapSheet)
{
    const SheetList sheets = sheetListFor(listSheetFiles(m_programDir, folder), mapSheet);
    list->clear();
    list->addItems(sheets.entries);
    list->setCurrentIndex(sheets.selected);
}

// The sheet is loaded into m_own, apart from the main window's sheets, so a choice that is later
// cancelled leaves those untouched. If loading fails, the user is told and the strip keeps its
// last picture.
void MapSettingsDialog::chooseSheet(bool floor)
{
    const QString folder = floor ? QStringLiteral("floor") : QStringLiteral("wall");
    QComboBox *list = floor ? m_floorList : m_wallList;
    QImage &holder = floor ? m_own.floor : m_own.wall;
    if (!loadTileSheet(m_programDir, folder, list->currentText(), holder)) {
        m_routines.prompts().message(texts::previewSheetUnreadable(folder, list->currentText()));
        return;
    }
    showPreviewStrip(floor, holder);
}

// Names are taken from each box in order, blank ones included, so a name's position in the list is
// its box's number. If the command returns false, the dialog stays open with the entries as typed.
void MapSettingsDialog::pressOk()
{
    SettingsEntries entries;
    entries.width = numericValue(m_sizeX->text());
    entries.height = numericValue(m_sizeY->text());
    for (QLineEdit *box : m_floorNames)
        entries.floorNames << box->text();
    for (QLineEdit *box : m_wallNames)
        entries.wallNames << box->text();
    entries.checkState = m_setting->checkState();
    entries.floorFile = m_floorList->currentText();
    entries.wallFile = m_wallList->currentText();
    if (m_okCommand(entries))
        closeDialog();
}

void MapSettingsDialog::closeDialog()
{
    hide();
    m_held.release();
}

// Escape arrives here. QDialog's own reject() would hide the dialog without releasing the main
// window.
void MapSettingsDialog::reject()
{
    closeDialog();
}

void MapSettingsDialog::closeEvent(QCloseEvent *event)
{
    // The dialog is kept for the next opening: a close request only hides it.
    event->ignore();
    closeDialog();
}

// m_placed is set only once a screen was found, so without one the next opening tries again; after
// that the dialog stays where the user moved it. For example, a 500 by 460 frame in a 1920 by 1040
// work area at 0, 0 goes to 710, 290.
void MapSettingsDialog::centreOnScreen()
{
    QScreen *screen = m_mainWindow ? m_mainWindow->screen() : this->screen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
    m_placed = true;
}

} // namespace tess
