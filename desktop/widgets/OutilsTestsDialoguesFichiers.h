#pragma once
// What the file-dialog tests share: acting on the modal file dialog once
// its loop runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <functional>

namespace desktop::widgets::tests {

inline void PendantLaBoucleDialogue(std::function<void(QFileDialog&)> AAction) {
  QTimer::singleShot(0, [AAction] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    AAction(*d);
  });
}

}  // namespace desktop::widgets::tests
