/*
 * Lets the user step through a finished search in the order its nodes were decided, with the
 * buttons or by picking a row of the tree. SetResult stores the result and derives FOrder, Rebuild
 * makes one tree item per node in FItems, and every change of step goes through GoTo, which sets
 * FStep, refreshes the controls and emits CurrentNodeChanged. FStep is a position in FOrder, while
 * the signal carries an index into Nodes, so the two must not be mixed.
 */
#include "BranchBoundPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "IntegerText.h"

namespace kv {

TBranchBoundPanel::TBranchBoundPanel(QWidget* parent) : QDockWidget(parent) {
    setObjectName(QStringLiteral("BranchBoundPanel"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    FTree = new QTreeWidget(body);
    FTree->setObjectName(QStringLiteral("BranchBoundTree"));
    FTree->setColumnCount(4);
    FTree->setRootIsDecorated(true);
    FTree->setAllColumnsShowFocus(true);
    layout->addWidget(FTree);
    auto* buttons = new QHBoxLayout;
    FBack = new QPushButton(body);
    FBack->setObjectName(QStringLiteral("BranchBoundBack"));
    FForward = new QPushButton(body);
    FForward->setObjectName(QStringLiteral("BranchBoundForward"));
    FStepLabel = new QLabel(body);
    buttons->addWidget(FBack);
    buttons->addWidget(FForward);
    buttons->addWidget(FStepLabel, 1);
    layout->addLayout(buttons);
    setWidget(body);
    connect(FBack, &QPushButton::clicked, this, [this] { GoTo(FStep - 1); });
    connect(FForward, &QPushButton::clicked, this, [this] { GoTo(FStep + 1); });
    connect(FTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { TreeCurrentItemChanged(item); });
    // This also runs Rebuild and GoTo, so the tree, the buttons and the label must exist by now.
    Retranslate();
}

void TBranchBoundPanel::SetResult(std::shared_ptr<const TIntegerResult> result) {
    FResult = std::move(result);
    FOrder.clear();
    if (FResult) {
        // Nodes with a negative Step have no place in the walk: they still get a tree row but
        // cannot be stepped to.
        for (std::size_t k = 0; k < FResult->Nodes.size(); ++k)
            if (FResult->Nodes[k].Step >= 0)
                FOrder.push_back(static_cast<int>(k));
        // Steps 0, 2, 1 for nodes 0, 1, 2 give the order {0, 2, 1}.
        std::sort(FOrder.begin(), FOrder.end(), [this](int a, int b) {
            return FResult->Nodes[static_cast<std::size_t>(a)].Step <
                   FResult->Nodes[static_cast<std::size_t>(b)].Step;
        });
    }
    FStep = FOrder.empty() ? -1 : 0;
    // The items must be made anew before GoTo, which selects through FItems.
    Rebuild();
    GoTo(FStep);
}

int TBranchBoundPanel::CurrentNode() const {
    return FStep >= 0 && FStep < static_cast<int>(FOrder.size())
               ? FOrder[static_cast<std::size_t>(FStep)]
               : -1;
}

void TBranchBoundPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDockWidget::changeEvent(event);
}

void TBranchBoundPanel::Retranslate() {
    setWindowTitle(tr("Branch and bound"));
    FTree->setHeaderLabels({tr("Sub-problem"), tr("Bounds added"), tr("LP bound"), tr("Fate")});
    FBack->setText(tr("◀ Back"));
    FForward->setText(tr("Forward ▶"));
    // Rebuilding drops the tree's selection, so GoTo sets it again; it emits CurrentNodeChanged
    // even though the node is the same.
    Rebuild();
    GoTo(FStep);
}

// The tree: each node under its parent, numbered as the report numbers them.
void TBranchBoundPanel::Rebuild() {
    // Clearing and filling the tree can change its current item; unblocked, that could move the
    // step while FItems is half built.
    const QSignalBlocker block(FTree);
    FTree->clear();
    FItems.clear();
    if (!FResult)
        return;
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    for (std::size_t k = 0; k < FResult->Nodes.size(); ++k) {
        const TIntegerNode& n = FResult->Nodes[k];
        // A parent must come before its children in Nodes, because FItems holds only the nodes
        // handled so far.
        QTreeWidgetItem* parent =
            n.Parent >= 0 ? FItems[static_cast<std::size_t>(n.Parent)] : nullptr;
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(FTree);
        item->setText(0, QString::number(k + 1));
        item->setText(1, n.Added ? text(IntegerBoundText(*n.Added)) : QStringLiteral("—"));
        item->setToolTip(1, text(NodeBoundsText(n)));
        item->setText(2, text(NodeBoundText(n)));
        item->setText(3, text(NodeFateText(n)));
        // The row shows k + 1, so the index itself is kept here for TreeCurrentItemChanged.
        item->setData(0, Qt::UserRole, static_cast<int>(k));
        FItems.push_back(item);
    }
    FTree->expandAll();
    for (int c = 0; c < FTree->columnCount(); ++c)
        FTree->resizeColumnToContents(c);
}

void TBranchBoundPanel::GoTo(int step) {
    // With three steps, 5 becomes 2 and -1 becomes 0; with no steps the result is -1, which
    // disables both buttons and empties the label.
    if (step < 0 || step >= static_cast<int>(FOrder.size()))
        step = FOrder.empty() ? -1 : std::clamp(step, 0, static_cast<int>(FOrder.size()) - 1);
    FStep = step;
    FBack->setEnabled(FStep > 0);
    FForward->setEnabled(FStep >= 0 && FStep + 1 < static_cast<int>(FOrder.size()));
    const int node = CurrentNode();
    FStepLabel->setText(node < 0 ? QString()
                                 : tr("Step %1 of %2").arg(FStep + 1).arg(FOrder.size()));
    if (node >= 0 && node < static_cast<int>(FItems.size())) {
        // Selecting from code must not come back through TreeCurrentItemChanged and call GoTo a
        // second time.
        const QSignalBlocker block(FTree);
        FTree->setCurrentItem(FItems[static_cast<std::size_t>(node)]);
    }
    emit CurrentNodeChanged(node);
}

void TBranchBoundPanel::TreeCurrentItemChanged(QTreeWidgetItem* item) {
    if (!item)
        return;
    const int node = item->data(0, Qt::UserRole).toInt();
    // A row that is not in FOrder leaves the current step as it was.
    const auto at = std::find(FOrder.begin(), FOrder.end(), node);
    if (at != FOrder.end())
        GoTo(static_cast<int>(at - FOrder.begin()));
}

} // namespace kv
