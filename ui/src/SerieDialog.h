#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Captions.h"
#include "ScreenBuilder.h"
#include "vindeka/program/Program.h"
#include "vindeka/series/SeriesRunner.h"

class QProgressBar;

namespace vindeka::ui {

// The dialog "Kör serie": which gases, how many runs of each, and the seed of a series of
// runs in the tube set in Indata. The series runs in the background on every core, without
// drawing, while the main window goes on; a progress bar follows it and "Avbryt" stops it.
// Not modal. Shows the program's series session, whose runs it runs on threads.
class SerieDialog final : public QDialog {
    Q_OBJECT
public:
    // Called when a series has ended, finished or cancelled, with its result in the session.
    using Finished = std::function<void()>;

    SerieDialog(QWidget* parent, Program& program, Finished finished);
    ~SerieDialog() override; // stops a series still running and waits for its workers

    // Fills the dialog afresh for the apparatus set in Indata: its gas and one other ticked,
    // the default number of runs and a new seed. Not while a series runs.
    void Prepare();

    // Shows every text in the program's language; what the fields hold stays.
    void ShowTexts();

    void Kor_Click();    // checks the fields and starts the series
    void Avbryt_Click(); // stops a running series, or closes the dialog

    bool Running() const { return runner_ != nullptr; }
    const SeriesRunner* Runner() const { return runner_.get(); }
    // The message of the last refused start, empty when the last start was accepted.
    const QString& LastMessage() const { return lastMessage_; }

    static constexpr int kPollMilliseconds = 100;

protected:
    void reject() override; // Esc and the close button: stop a running series, then close

private:
    void Poll();
    // Shows what the program says the controls show; with `entries`, what the entries hold too.
    void ShowSession(bool entries);

    Program& program_;
    SeriesSession& session_;
    Finished finished_;
    Captions captions_;
    MadeControls made_;
    QProgressBar* progress_ = nullptr;
    std::unique_ptr<SeriesRunner> runner_;
    QTimer poll_;
    QString lastMessage_;
};

} // namespace vindeka::ui
