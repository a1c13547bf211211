#pragma once

#include <QWidget>
#include <array>

#include "form1_design.h"
#include "quiz.h"
#include "quiz_window.h"

namespace ui {

// The program's only window: the test's controls as designed, with the four buttons wired to
// the test's actions.
class Form1 : public QWidget, public quiz::QuizWindow {
    Q_OBJECT
public:
    explicit Form1(quiz::RandomSource& random, QWidget* parent = nullptr);

    [[nodiscard]] QWidget* control(quiz::Control control) const;
    [[nodiscard]] const quiz::TestRun& testRun() const { return quiz_.Run(); }

    void SetCaption(quiz::Control control, std::string_view text) override;
    void SetVisible(quiz::Control control, bool visible) override;
    [[nodiscard]] bool Value(quiz::Control option) const override;
    void ClearValue(quiz::Control option) override;
    void SetBackColor(quiz::Control control, quiz::Rgb colour) override;
    void Move(quiz::Control control, quiz::TwipPoint place) override;
    void ShowMessage(std::string_view text) override;
    void EndProgram() override;

    // Shows the window in front of the others with the keyboard, or the message open over it.
    void bringToFront();

signals:
    // The window was closed, by its close box or by the Exit action: the program ends.
    void programEnded();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* createControl(const ControlDesign& design);
    void applyDesign(QWidget& widget, const ControlDesign& design);
    void chainFocusOrder();
    void connectActions();
    void updateAccessibleName(quiz::Control control, const QString& caption);
    // Shows a control that is set visible and lies in its container's view.
    void updateVisibility(quiz::Control control);
    void restackOptionsInScreenOrder();

    std::array<QWidget*, quiz::kControlCount> controls_{};
    // Whether each control is set visible, in view or not.
    std::array<bool, quiz::kControlCount> shown_{};
    quiz::Quiz quiz_;
};

}  // namespace ui
