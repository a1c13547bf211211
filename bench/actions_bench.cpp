// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The actions through the real widgets on the offscreen platform: each Check and each Next
// timed from the click to the end of the repaint it causes, and a whole fourteen-question run.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <chrono>
#include <memory>

#include "quiz/clock_seeded_random.h"
#include "quiz/question_bank.h"
#include "ui/application_setup.h"
#include "ui/form1.h"

namespace {

using quiz::Control;

// Delivers what is pending, the repaint of whatever changed among it.
void settle() {
    QApplication::processEvents();
}

class RunningTest {
public:
    RunningTest() { restart(); }

    void restart() {
        form_ = std::make_unique<ui::Form1>(random_);
        form_->show();
        settle();
        click(Control::Command1);
    }

    void click(Control button) {
        QTest::mouseClick(form_->control(button), Qt::LeftButton);
        settle();
    }

    // Chooses the right answer to the question on screen.
    void chooseAnswer() {
        const quiz::TestRun& run = form_->testRun();
        auto* option = static_cast<QRadioButton*>(
            form_->control(quiz::QuestionBank::Row(run.QuestionAt(run.CurrentNumber)).KeyOption));
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        settle();
    }

    [[nodiscard]] int position() const { return form_->testRun().CurrentNumber; }

private:
    quiz::ClockSeededRandom random_;
    std::unique_ptr<ui::Form1> form_;
};

template <typename Action>
double secondsOf(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One position of a running test — choose, Check, Next — with only the click on `timed` and its
// repaint counted.
void clickWithItsRepaint(benchmark::State& state, Control timed) {
    RunningTest test;
    for (auto _ : state) {
        if (test.position() >= quiz::QuestionCount) {
            test.restart();
        }
        test.chooseAnswer();
        for (const Control button : {Control::Command2, Control::Command4}) {
            if (button == timed) {
                state.SetIterationTime(secondsOf([&] { test.click(button); }));
            } else {
                test.click(button);
            }
        }
    }
}

void wholeRun(benchmark::State& state) {
    for (auto _ : state) {
        RunningTest test;
        for (int position = 1; position <= quiz::QuestionCount; ++position) {
            test.chooseAnswer();
            test.click(Control::Command2);
            if (position < quiz::QuestionCount) {
                test.click(Control::Command4);
            }
        }
        benchmark::DoNotOptimize(test.position());
    }
}

BENCHMARK_CAPTURE(clickWithItsRepaint, Check, Control::Command2)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(clickWithItsRepaint, Next, Control::Command4)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(wholeRun)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ui::setUpApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
