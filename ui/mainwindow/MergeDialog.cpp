/*
 * Collects a history file and the files to merge into it, and shows a merge plan before anything
 * is written. The constructor builds the widgets and connects each edit (history path, input list,
 * drops, the clock, mode and language boxes) to updatePreview. updatePreview rebuilds the plan
 * from the files, fills each input row's kind and preview columns, the per-input tallies and the
 * total, and offers the modes and languages the inputs hold. It enables merging only when it finds
 * no problem, and it ends with updateUndo. The list `inputs_`, the tree's rows and `tallies_`
 * share one index per input, and a successful merge closes the dialog accepted.
 */
#include "MergeDialog.h"

#include <algorithm>
#include <chrono>
#include <set>

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "Cp1251.h"
#include "HistoryError.h"
#include "HistoryMerge.h"
#include "SaveFile.h"
#include "TextCodec.h"
#include "Texts.h"
#include "UiTexts.h"
#include "HistoryBackup.h"
#include "WindowPlace.h"

namespace dovin::ui {

namespace {

// The history's lock, which a merge in the window waits for no longer than this.
constexpr std::chrono::seconds kLockWait{5};

// A message of the core as the window shows it: the program's words from Windows-1251,
// paths as the system gave them, file texts as UTF-8 when they are that.
QString MessageText(const Message& message) {
    // Each piece is decoded by its source. A file-text piece that is not valid UTF-8 falls through
    // to ShownText, like the program's own words.
    QString text;
    for (const Message::Piece& piece : message.pieces()) {
        if (piece.source == Message::Source::Path)
            text += PathFromBytes(piece.bytes);
        else if (piece.source == Message::Source::FileText && IsValidUtf8(piece.bytes))
            text += QString::fromUtf8(piece.bytes.data(), static_cast<qsizetype>(piece.bytes.size()));
        else
            text += ShownText(piece.bytes);
    }
    return text;
}

// A Monkeytype download's texts are UTF-8; the filters compare their bytes.
QString DownloadText(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// "time/60: 4, words/25: 1": a tally in its texts' order; an empty text as `emptyName`.
QString TallyText(const ResultTally& tally, const QString& emptyName) {
    // Each entry fills the entry pattern with the text and its count. A tally whose only key is ""
    // with count 2 gives one entry showing `emptyName` and 2.
    QStringList entries;
    for (const auto& [text, count] : tally)
        entries << texts::kMergeTallyEntry.arg(text.empty() ? emptyName : DownloadText(text)).arg(count);
    return entries.join(texts::kMergeTallySeparator);
}

// Offers "all" (no data) and the texts given, their bytes as data, keeping the text chosen when it
// is among them; false when it is not.
bool OfferTexts(QComboBox* box, const QString& all, const std::set<std::string>& offered) {
    // Clearing and refilling the box would emit currentIndexChanged, which is connected to
    // updatePreview; blocking it keeps a preview from starting while the box is half filled.
    const QSignalBlocker quiet(box);
    // The "all" item carries an empty QByteArray, so a box left on "all" keeps an empty `kept`,
    // which matches index 0 again.
    const QByteArray kept = box->currentData().toByteArray();
    box->clear();
    box->addItem(all, QByteArray());
    for (const std::string& text : offered)
        box->addItem(DownloadText(text), QByteArray::fromStdString(text));
    // findData gives -1 when the kept text is no longer offered; max turns that into 0, the "all"
    // item, and the comparison below then returns false.
    box->setCurrentIndex(std::max(0, box->findData(kept)));
    return box->currentData().toByteArray() == kept;
}

// Keeps the order of `paths`, which updatePreview relies on when it reads plan.inputs() by the
// same index as `inputs_`.
std::vector<std::string> PathsBytes(const QStringList& paths) {
    std::vector<std::string> bytes;
    for (const QString& path : paths)
        bytes.push_back(PathBytes(path));
    return bytes;
}

}  // namespace

// Builds the widgets top to bottom. The mode and language boxes start with only their "all" item,
// so options() sets no filter until a preview offers more. The final updatePreview sets the first
// problem text and the merge button's state.
MergeDialog::MergeDialog(Dialogs& dialogs, const QString& historyPath, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("MergeDialog"));
    setWindowTitle(texts::kMergeTitle);
    setAcceptDrops(true);
    historyDialog_.filter = texts::kMergeHistoryFilter;
    // The history is picked with a save dialog, so a name typed without a suffix gets ".csv" and
    // may name a file not yet there.
    historyDialog_.defaultSuffix = QStringLiteral("csv");
    inputDialog_.filter = texts::kMergeInputFilter;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(texts::kMergeHistoryCaption, this));
    auto* historyRow = new QHBoxLayout;
    historyEdit_ = new QLineEdit(historyPath, this);
    historyEdit_->setObjectName(QStringLiteral("historyEdit"));
    auto* chooseButton = new QPushButton(texts::kMergeChoose, this);
    chooseButton->setObjectName(QStringLiteral("chooseHistory"));
    historyRow->addWidget(historyEdit_, 1);
    historyRow->addWidget(chooseButton);
    layout->addLayout(historyRow);

    layout->addWidget(new QLabel(texts::kMergeInputsCaption, this));
    inputList_ = new QTreeWidget(this);
    inputList_->setObjectName(QStringLiteral("inputList"));
    inputList_->setRootIsDecorated(false);
    inputList_->setHeaderLabels({texts::kMergeColumnFile, texts::kMergeColumnKind, texts::kMergeColumnPreview});
    inputList_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    inputList_->setMinimumSize(640, 160);
    layout->addWidget(inputList_, 1);
    auto* inputButtons = new QHBoxLayout;
    auto* addButton = new QPushButton(texts::kMergeAdd, this);
    addButton->setObjectName(QStringLiteral("addInput"));
    removeButton_ = new QPushButton(texts::kMergeRemove, this);
    removeButton_->setObjectName(QStringLiteral("removeInput"));
    inputButtons->addWidget(addButton);
    inputButtons->addWidget(removeButton_);
    inputButtons->addStretch(1);
    layout->addLayout(inputButtons);

    talliesLabel_ = new QLabel(this);
    talliesLabel_->setObjectName(QStringLiteral("tallies"));
    talliesLabel_->setWordWrap(true);
    talliesLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(talliesLabel_);

    auto* optionsRow = new QHBoxLayout;
    clock_ = new QComboBox(this);
    clock_->setObjectName(QStringLiteral("mergeClock"));
    clock_->addItems({texts::kMergeClockLocal, texts::kMergeClockUtc});
    mode_ = new QComboBox(this);
    mode_->setObjectName(QStringLiteral("mergeMode"));
    mode_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    language_ = new QComboBox(this);
    language_->setObjectName(QStringLiteral("mergeLanguage"));
    language_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    OfferTexts(mode_, texts::kMergeModeAll, {});
    OfferTexts(language_, texts::kMergeLanguageAll, {});
    optionsRow->addWidget(new QLabel(texts::kMergeClockLabel, this));
    optionsRow->addWidget(clock_);
    optionsRow->addSpacing(12);
    optionsRow->addWidget(new QLabel(texts::kMergeModeLabel, this));
    optionsRow->addWidget(mode_);
    optionsRow->addSpacing(12);
    optionsRow->addWidget(new QLabel(texts::kMergeLanguageLabel, this));
    optionsRow->addWidget(language_);
    optionsRow->addStretch(1);
    layout->addLayout(optionsRow);

    problemLabel_ = new QLabel(this);
    problemLabel_->setObjectName(QStringLiteral("problem"));
    problemLabel_->setWordWrap(true);
    problemLabel_->setStyleSheet(QStringLiteral("color: #b00000"));
    layout->addWidget(problemLabel_);
    totalLabel_ = new QLabel(this);
    totalLabel_->setObjectName(QStringLiteral("total"));
    layout->addWidget(totalLabel_);

    undoLabel_ = new QLabel(this);
    undoLabel_->setObjectName(QStringLiteral("undoText"));
    undoLabel_->setWordWrap(true);
    layout->addWidget(undoLabel_);

    auto* buttons = new QHBoxLayout;
    undoButton_ = new QPushButton(texts::kUndoMerge, this);
    undoButton_->setObjectName(QStringLiteral("undoMerge"));
    buttons->addWidget(undoButton_);
    mergeButton_ = new QPushButton(texts::kMergeButton, this);
    mergeButton_->setObjectName(QStringLiteral("merge"));
    mergeButton_->setDefault(true);
    auto* cancelButton = new QPushButton(texts::kMergeCancel, this);
    buttons->addStretch(1);
    buttons->addWidget(mergeButton_);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);

    connect(chooseButton, &QPushButton::clicked, this, &MergeDialog::chooseHistory);
    connect(historyEdit_, &QLineEdit::editingFinished, this, &MergeDialog::updatePreview);
    connect(addButton, &QPushButton::clicked, this, &MergeDialog::chooseInput);
    // Does nothing without a current row. Rows are added in the same order as `inputs_`, so the
    // row index is also the input's index.
    connect(removeButton_, &QPushButton::clicked, this, [this] {
        if (QTreeWidgetItem* item = inputList_->currentItem())
            removeInput(inputList_->indexOfTopLevelItem(item));
    });
    connect(mergeButton_, &QPushButton::clicked, this, &MergeDialog::merge);
    connect(undoButton_, &QPushButton::clicked, this, &MergeDialog::undoLastMerge);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Any clock, mode or language change reruns the plan, because the filters change the counts
    // shown.
    for (QComboBox* box : {clock_, mode_, language_})
        connect(box, &QComboBox::currentIndexChanged, this, &MergeDialog::updatePreview);
    updatePreview();
}

QString MergeDialog::historyPath() const {
    return historyEdit_->text();
}

void MergeDialog::setHistoryPath(const QString& path) {
    historyEdit_->setText(path);
    updatePreview();
}

void MergeDialog::addInputs(const QStringList& paths) {
    for (const QString& path : paths) {
        // Skips empty paths and paths already listed; QStringList::contains compares them as
        // case-sensitive strings.
        if (!path.isEmpty() && !inputs_.contains(path)) {
            inputs_ << path;
            // The row shows only the file name, with the full path in the tooltip; updatePreview
            // writes columns 1 and 2.
            auto* item = new QTreeWidgetItem(inputList_, {QFileInfo(path).fileName()});
            item->setToolTip(0, path);
        }
    }
    updatePreview();
}

void MergeDialog::removeInput(int index) {
    // An index outside the list is ignored.
    if (index < 0 || index >= inputs_.size())
        return;
    // The input and its row are removed at the same index, so `inputs_` and the tree stay aligned.
    // takeTopLevelItem gives up the item, so it is deleted here.
    inputs_.removeAt(index);
    delete inputList_->takeTopLevelItem(index);
    updatePreview();
}

QString MergeDialog::kindText(int index) const {
    // Expects the index of a listed input; column 1 is empty until a plan succeeds.
    return inputList_->topLevelItem(index)->text(1);
}

QString MergeDialog::previewText(int index) const {
    return inputList_->topLevelItem(index)->text(2);
}

QString MergeDialog::tallyText(int index) const {
    // QStringList::value gives an empty string for an index outside `tallies_`, which is empty
    // after a failed plan.
    return tallies_.value(index);
}

MergeOptions MergeDialog::options() const {
    MergeOptions options;
    // Index 1 is the UTC item, by the order addItems gave them; any other index means local time.
    options.clock = clock_->currentIndex() == 1 ? Clock::Utc : Clock::Local;
    // Empty data is the "all" item and leaves the option unset.
    if (const QByteArray mode = mode_->currentData().toByteArray(); !mode.isEmpty())
        options.mode = ModeFilterOf(mode.toStdString());
    if (const QByteArray language = language_->currentData().toByteArray(); !language.isEmpty())
        options.language = language.toStdString();
    return options;
}

bool MergeDialog::offerChoices(const ResultTally& modes, const ResultTally& languages) {
    std::set<std::string> offeredModes, offeredLanguages;
    for (const auto& [mode, count] : modes) {
        offeredModes.insert(mode);
        // "time/60" offers both "time/60" and "time". A mode without '/' makes find return npos,
        // so substr keeps the whole text and the set drops the duplicate.
        offeredModes.insert(mode.substr(0, mode.find('/')));  // "time" takes every time/N
    }
    for (const auto& [language, count] : languages)
        if (!language.empty())
            offeredLanguages.insert(language);
    // The mode result is stored first so that the language box is refreshed even when the mode
    // choice is lost; `&&` would otherwise skip the second call.
    const bool modeKept = OfferTexts(mode_, texts::kMergeModeAll, offeredModes);
    return OfferTexts(language_, texts::kMergeLanguageAll, offeredLanguages) && modeKept;
}

QString MergeDialog::undoText() const {
    return undoLabel_->text();
}

QString MergeDialog::problem() const {
    return problemLabel_->text();
}

void MergeDialog::chooseHistory() {
    // The save dialog opens on the path currently in the edit.
    historyDialog_.fileName = historyPath();
    if (dialogs_.executeSave(this, historyDialog_))
        setHistoryPath(historyDialog_.fileName);
}

void MergeDialog::chooseInput() {
    if (dialogs_.executeOpen(this, inputDialog_))
        addInputs({inputDialog_.fileName});
}

// The plan is made anew from the files on every change, so that the counts are those the
// merge will write.
void MergeDialog::updatePreview() {
    // Columns 1 and 2 are cleared first, so a failing plan leaves no counts from an earlier one.
    for (int i = 0; i < inputList_->topLevelItemCount(); ++i)
        for (int column = 1; column <= 2; ++column)
            inputList_->topLevelItem(i)->setText(column, QString());
    tallies_.clear();
    talliesLabel_->clear();
    removeButton_->setEnabled(!inputs_.isEmpty());
    totalLabel_->clear();
    QString problem;
    // Problems are checked in order: no history path, then no inputs, then what the planning
    // throws.
    if (historyPath().isEmpty()) {
        problem = texts::kMergeNoHistory;
    } else if (inputs_.isEmpty()) {
        problem = texts::kMergeNoInputs;
    } else {
        try {
            const MergeOptions chosen = options();
            const MergePlan plan = PlanMergeOfFiles(PathBytes(historyPath()), PathsBytes(inputs_), chosen);
            ResultTally modes, languages;
            for (int i = 0; i < inputs_.size(); ++i) {
                const InputCounts& counts = plan.inputs()[static_cast<std::size_t>(i)];
                QTreeWidgetItem* item = inputList_->topLevelItem(i);
                item->setText(1, ShownText(counts.format->name));
                // The second argument tells PreviewText whether a mode or language filter is
                // chosen.
                item->setText(2, ShownText(PreviewText(counts, chosen.mode || chosen.language)));
                // Exactly one entry is appended per input, empty when the input counts no modes,
                // so that indices into `tallies_` match `inputs_`.
                tallies_ << (counts.modes.empty() ? QString()
                                                  : TallyText(counts.modes, QString()) + texts::kMergeTallyGroups +
                                                        TallyText(counts.languages, texts::kMergeLanguageNone));
                // Modes and languages are summed over all inputs, so the boxes offer the union of
                // what the inputs hold.
                for (const auto& [mode, count] : counts.modes)
                    modes[mode] += count;
                for (const auto& [language, count] : counts.languages)
                    languages[language] += count;
            }
            // A choice whose results are gone falls back to all, and the counts follow it.
            if (!offerChoices(modes, languages)) {
                updatePreview();
                return;
            }
            totalLabel_->setText(texts::kMergeTotal.arg(plan.total()));
            QStringList lines;
            // Only inputs with a tally get a line, named by file name through the shared index.
            for (int i = 0; i < tallies_.size(); ++i)
                if (!tallies_[i].isEmpty())
                    lines << texts::kMergeTallyLine.arg(QFileInfo(inputs_[i]).fileName(), tallies_[i]);
            if (!lines.isEmpty())
                talliesLabel_->setText(texts::kMergeTalliesCaption + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
        } catch (const HistoryError& error) {
            // Only HistoryError and std::bad_alloc become a problem text; the merge button is
            // disabled below whenever a problem is set.
            problem = MessageText(error.message());
        } catch (const std::bad_alloc&) {
            problem = ShownText(dovin::texts::kOutOfMemory);
        }
    }
    problemLabel_->setText(problem);
    mergeButton_->setEnabled(problem.isEmpty());
    // Runs after every preview, so the undo offer follows the history path as it is edited.
    updateUndo();
}

// Offered while HISTORY.bak is there, saying what it would bring back.
void MergeDialog::updateUndo() {
    QString text;
    if (!historyPath().isEmpty()) {
        try {
            // No summary means there is no backup, which leaves the text empty and hides the undo
            // button. A backup of 0 races gets its own text; otherwise the count and the first and
            // last race times are shown, converted from Windows-1251.
            if (const std::optional<BackupSummary> backup = DescribeBackup(PathBytes(historyPath())))
                text = backup->races == 0 ? texts::kUndoMergeRestoresEmpty
                                          : texts::kUndoMergeRestores.arg(backup->races)
                                                .arg(FromCp1251(DateTimeText(backup->first)))
                                                .arg(FromCp1251(DateTimeText(backup->last)));
        } catch (const HistoryError& error) {
            // A failure to describe the backup is shown in the undo label, and the button stays
            // visible because the text is not empty.
            text = MessageText(error.message());
        }
    }
    undoLabel_->setText(text);
    undoButton_->setVisible(!text.isEmpty());
}

void MergeDialog::undoLastMerge() {
    try {
        // Waits at most kLockWait for the history's lock. Whether the restore succeeds or fails,
        // the preview is rebuilt afterwards against the history as it now is.
        RestorePreviousHistory(PathBytes(historyPath()), kLockWait);
    } catch (const HistoryError& error) {
        dialogs_.error(this, MessageText(error.message()));
    } catch (const SaveError& error) {
        dialogs_.error(this, MessageText(error.message()));
    }
    updatePreview();
}

void MergeDialog::merge() {
    try {
        MergeIntoHistory(PathBytes(historyPath()), PathsBytes(inputs_), options(), kLockWait);
    } catch (const HistoryError& error) {
        // After a HistoryError the preview is rebuilt so the problem label shows what planning now
        // finds. SaveError and out-of-memory leave the preview as it was.
        dialogs_.error(this, MessageText(error.message()));
        updatePreview();
        return;
    } catch (const SaveError& error) {
        dialogs_.error(this, MessageText(error.message()));
        return;
    } catch (const std::bad_alloc&) {
        dialogs_.error(this, ShownText(dovin::texts::kOutOfMemory));
        return;
    }
    // Only a merge that returns without throwing closes the dialog as accepted.
    accept();
}

void MergeDialog::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag carrying URLs is accepted here; dropEvent keeps only the local files among them.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MergeDialog::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    addInputs(paths);
    event->acceptProposedAction();
}

void MergeDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimized window;
    // only a show the program asks for moves the dialog inside the screen near its parent.
    if (!event->spontaneous())
        KeepInsideScreen(this, parentWidget());
}

}  // namespace dovin::ui
