#pragma once

#include "converter/v1reader.h"
#include "files/places.h"
#include "core/prompts.h"

#include <QWidget>
#include <memory>

class QLineEdit;
class QPushButton;

namespace tess {

class DirList;
class DriveList;
class FileList;

// The converter's one window: pick a first-version map in the lists, check the two paths,
// press 変換.
class ConvertWindow : public QWidget {
    Q_OBJECT
public:
    explicit ConvertWindow(const ProgramPlaces &places, QWidget *parent = nullptr);
    ~ConvertWindow() override;

    // Tests answer the questions and messages themselves.
    void setPrompts(Prompts *prompts);

private:
    void buildControls();
    void onFileClicked(const QString &name);
    void onConvert();

    ProgramPlaces m_places;
    std::unique_ptr<ConvertedMap> m_map; // kept for the whole run, never cleared
    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts *m_prompts = nullptr;

    DriveList *m_drive = nullptr;
    DirList *m_dir = nullptr;
    FileList *m_file = nullptr;
    QLineEdit *m_source = nullptr;
    QLineEdit *m_target = nullptr;
    QPushButton *m_convert = nullptr;
    QPushButton *m_quit = nullptr;
};

} // namespace tess
