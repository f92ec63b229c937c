#include "MergeDialog.h"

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
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "Cp1251.h"
#include "HistoryError.h"
#include "HistoryMerge.h"
#include "SaveFile.h"
#include "TextCodec.h"
#include "Texts.h"
#include "WindowPlace.h"

namespace dovin::ui {

namespace {

const QString kTitle = QStringLiteral("Объединить файлы");
const QString kHistoryCaption = QStringLiteral("Файл истории (создаётся, если его нет):");
const QString kChoose = QStringLiteral("Выбрать…");
const QString kInputsCaption =
    QStringLiteral("Файлы для объединения: статистика игры, CSV Monkeytype, JSON keybr (можно перетащить сюда):");
const QString kAdd = QStringLiteral("Добавить…");
const QString kRemove = QStringLiteral("Убрать");
const QString kMerge = QStringLiteral("Объединить");
const QString kCancel = QStringLiteral("Отмена");
const QString kColumnFile = QStringLiteral("Файл");
const QString kColumnKind = QStringLiteral("Вид");
const QString kColumnPreview = QStringLiteral("Что будет");
const QString kNoHistory = QStringLiteral("Выберите файл истории.");
const QString kNoInputs = QStringLiteral("Добавьте файлы для объединения.");
const QString kTotal = QStringLiteral("В истории будет заездов: %1");
const QString kHistoryFilter = QStringLiteral("csv-файл (*.csv)");
const QString kInputFilter = QStringLiteral("Статистика и выгрузки (*.csv *.json *.txt);;Все файлы (*)");

// A message of the core as the window shows it: the program's words from Windows-1251,
// paths as the system gave them, file texts as UTF-8 when they are that.
QString MessageText(const Message& message) {
    QString text;
    for (const Message::Piece& piece : message.pieces()) {
        if (piece.source == Message::Source::Path)
            text += PathFromBytes(piece.bytes);
        else if (piece.source == Message::Source::FileText && IsValidUtf8(piece.bytes))
            text += QString::fromUtf8(piece.bytes.data(), static_cast<qsizetype>(piece.bytes.size()));
        else
            text += FromCp1251(piece.bytes);
    }
    return text;
}

std::vector<std::string> PathsBytes(const QStringList& paths) {
    std::vector<std::string> bytes;
    for (const QString& path : paths)
        bytes.push_back(PathBytes(path));
    return bytes;
}

}  // namespace

MergeDialog::MergeDialog(Dialogs& dialogs, const QString& historyPath, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("MergeDialog"));
    setWindowTitle(kTitle);
    setAcceptDrops(true);
    historyDialog_.filter = kHistoryFilter;
    historyDialog_.defaultSuffix = QStringLiteral("csv");
    inputDialog_.filter = kInputFilter;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(kHistoryCaption, this));
    auto* historyRow = new QHBoxLayout;
    historyEdit_ = new QLineEdit(historyPath, this);
    historyEdit_->setObjectName(QStringLiteral("historyEdit"));
    auto* chooseButton = new QPushButton(kChoose, this);
    chooseButton->setObjectName(QStringLiteral("chooseHistory"));
    historyRow->addWidget(historyEdit_, 1);
    historyRow->addWidget(chooseButton);
    layout->addLayout(historyRow);

    layout->addWidget(new QLabel(kInputsCaption, this));
    inputList_ = new QTreeWidget(this);
    inputList_->setObjectName(QStringLiteral("inputList"));
    inputList_->setRootIsDecorated(false);
    inputList_->setHeaderLabels({kColumnFile, kColumnKind, kColumnPreview});
    inputList_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    inputList_->setMinimumSize(640, 160);
    layout->addWidget(inputList_, 1);
    auto* inputButtons = new QHBoxLayout;
    auto* addButton = new QPushButton(kAdd, this);
    addButton->setObjectName(QStringLiteral("addInput"));
    removeButton_ = new QPushButton(kRemove, this);
    removeButton_->setObjectName(QStringLiteral("removeInput"));
    inputButtons->addWidget(addButton);
    inputButtons->addWidget(removeButton_);
    inputButtons->addStretch(1);
    layout->addLayout(inputButtons);

    problemLabel_ = new QLabel(this);
    problemLabel_->setObjectName(QStringLiteral("problem"));
    problemLabel_->setWordWrap(true);
    problemLabel_->setStyleSheet(QStringLiteral("color: #b00000"));
    layout->addWidget(problemLabel_);
    totalLabel_ = new QLabel(this);
    totalLabel_->setObjectName(QStringLiteral("total"));
    layout->addWidget(totalLabel_);

    auto* buttons = new QHBoxLayout;
    mergeButton_ = new QPushButton(kMerge, this);
    mergeButton_->setObjectName(QStringLiteral("merge"));
    mergeButton_->setDefault(true);
    auto* cancelButton = new QPushButton(kCancel, this);
    buttons->addStretch(1);
    buttons->addWidget(mergeButton_);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);

    connect(chooseButton, &QPushButton::clicked, this, &MergeDialog::chooseHistory);
    connect(historyEdit_, &QLineEdit::editingFinished, this, &MergeDialog::updatePreview);
    connect(addButton, &QPushButton::clicked, this, &MergeDialog::chooseInput);
    connect(removeButton_, &QPushButton::clicked, this, [this] {
        if (QTreeWidgetItem* item = inputList_->currentItem())
            removeInput(inputList_->indexOfTopLevelItem(item));
    });
    connect(mergeButton_, &QPushButton::clicked, this, &MergeDialog::merge);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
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
        if (!path.isEmpty() && !inputs_.contains(path)) {
            inputs_ << path;
            auto* item = new QTreeWidgetItem(inputList_, {QFileInfo(path).fileName()});
            item->setToolTip(0, path);
        }
    }
    updatePreview();
}

void MergeDialog::removeInput(int index) {
    if (index < 0 || index >= inputs_.size())
        return;
    inputs_.removeAt(index);
    delete inputList_->takeTopLevelItem(index);
    updatePreview();
}

QString MergeDialog::kindText(int index) const {
    return inputList_->topLevelItem(index)->text(1);
}

QString MergeDialog::previewText(int index) const {
    return inputList_->topLevelItem(index)->text(2);
}

QString MergeDialog::problem() const {
    return problemLabel_->text();
}

void MergeDialog::chooseHistory() {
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
    for (int i = 0; i < inputList_->topLevelItemCount(); ++i) {
        inputList_->topLevelItem(i)->setText(1, QString());
        inputList_->topLevelItem(i)->setText(2, QString());
    }
    removeButton_->setEnabled(!inputs_.isEmpty());
    totalLabel_->clear();
    QString problem;
    if (historyPath().isEmpty()) {
        problem = kNoHistory;
    } else if (inputs_.isEmpty()) {
        problem = kNoInputs;
    } else {
        try {
            const MergePlan plan = PlanMergeOfFiles(PathBytes(historyPath()), PathsBytes(inputs_), MergeOptions{});
            for (int i = 0; i < inputs_.size(); ++i) {
                const InputCounts& counts = plan.inputs()[static_cast<std::size_t>(i)];
                inputList_->topLevelItem(i)->setText(1, FromCp1251(KindName(counts.kind)));
                inputList_->topLevelItem(i)->setText(2, FromCp1251(PreviewText(counts, false)));
            }
            totalLabel_->setText(kTotal.arg(plan.total()));
        } catch (const HistoryError& error) {
            problem = MessageText(error.message());
        } catch (const std::bad_alloc&) {
            problem = FromCp1251(dovin::texts::kOutOfMemory);
        }
    }
    problemLabel_->setText(problem);
    mergeButton_->setEnabled(problem.isEmpty());
}

void MergeDialog::merge() {
    try {
        const std::string history = PathBytes(historyPath());
        SaveMergedHistory(PlanMergeOfFiles(history, PathsBytes(inputs_), MergeOptions{}), history);
    } catch (const HistoryError& error) {
        dialogs_.error(this, MessageText(error.message()));
        updatePreview();
        return;
    } catch (const SaveError& error) {
        dialogs_.error(this, MessageText(error.message()));
        return;
    } catch (const std::bad_alloc&) {
        dialogs_.error(this, FromCp1251(dovin::texts::kOutOfMemory));
        return;
    }
    accept();
}

void MergeDialog::dragEnterEvent(QDragEnterEvent* event) {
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
    if (!event->spontaneous())
        KeepInsideScreen(this, parentWidget());
}

}  // namespace dovin::ui
