// Branch and bound step by step: a dockable panel with the search tree of the
// whole-number solution (each sub-problem's bounds, LP bound and fate) and
// buttons that walk through the sub-problems in the order the search decided
// them. The graph shows the current one (TGraphOptions::FIntegerNode); the
// panel only tells the window which one that is.
#pragma once

#include <QDockWidget>
#include <memory>
#include <vector>

#include "Integer.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TBranchBoundPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit TBranchBoundPanel(QWidget* parent = nullptr);

    // Shows the tree of the result (none: an empty panel), the first step current.
    void SetResult(std::shared_ptr<const TIntegerResult> result);
    // The node shown on the graph (index in TIntegerResult::Nodes), -1 for none.
    int CurrentNode() const;

signals:
    void CurrentNodeChanged(int node);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void Rebuild();
    void GoTo(int step);
    void TreeCurrentItemChanged(QTreeWidgetItem* item);

    QTreeWidget* FTree = nullptr;
    QPushButton* FBack = nullptr;
    QPushButton* FForward = nullptr;
    QLabel* FStepLabel = nullptr;
    std::shared_ptr<const TIntegerResult> FResult;
    std::vector<int> FOrder;              // nodes in the order the search decided them
    std::vector<QTreeWidgetItem*> FItems; // by node
    int FStep = -1;
};

} // namespace kv
