// The editor under random input, for a fixed set of seeds (and, from scripts/soak.sh, for as many
// events and whatever seed are asked for).
#include "SoakDriver.h"

#include "dialogs/AccessibleEvents.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QByteArrayList>

#include <cstdio>

#include <gtest/gtest.h>

namespace
{
SoakResult Soaked(SoakRun run)
{
    const SoakResult result = RunSoak(run);
    std::printf("soak: seed %u, %d events, %d popups, %d undo checks, at most %d layers\n",
                run.seed, result.events, result.popups, result.undoChecks, result.mostLayers);
    return result;
}

TEST(Soak, FixedSeedsFindNothing)
{
    struct Seed
    {
        std::uint32_t seed;
        QSize screen;
    };
    for (const Seed& s : {Seed{1, QSize(1920, 1080)}, Seed{2, QSize(1366, 768)},
                          Seed{3, QSize(1920, 1080)}, Seed{4, QSize(1024, 768)}})
    {
        const SoakResult result = Soaked(SoakRun{s.seed, 1500, s.screen, 300});
        EXPECT_TRUE(result.failure.isEmpty()) << result.failure.toStdString();
    }
}

// What a screen reader does with each event it hears: reads the object it names, where it stands
// in its parent, and its children.
void ReadLikeAScreenReader(QAccessibleEvent& event)
{
    QAccessibleInterface* const iface = event.accessibleInterface();
    if (iface == nullptr || !iface->isValid())
        return;
    (void)iface->text(QAccessible::Name);
    (void)iface->text(QAccessible::Description);
    (void)iface->role();
    (void)iface->state();
    (void)iface->rect();
    if (QAccessibleActionInterface* const actions = iface->actionInterface())
        (void)actions->actionNames();
    if (QAccessibleInterface* const parent = iface->parent())
        (void)parent->indexOfChild(iface);
    for (int i = 0; i < iface->childCount(); ++i)
    {
        if (QAccessibleInterface* const child = iface->child(i))
            (void)child->text(QAccessible::Name);
    }
}

// The same editor while a screen reader listens: every window then says what changes.
TEST(Soak, AListeningScreenReaderFindsNothing)
{
    SetAccessibleEventListener(&ReadLikeAScreenReader);
    const SoakResult result = Soaked(SoakRun{5, 1500, QSize(1920, 1080), 300});
    SetAccessibleEventListener(nullptr);
    EXPECT_TRUE(result.failure.isEmpty()) << result.failure.toStdString();
}

// scripts/soak.sh EVENTS SEED [SCREEN]: one long run.
TEST(Soak, AskedFor)
{
    const QByteArray events = qgetenv("PANELORA_SOAK_EVENTS");
    if (events.isEmpty())
        GTEST_SKIP() << "runs from scripts/soak.sh";
    SoakRun run;
    run.events = events.toInt();
    run.seed = qgetenv("PANELORA_SOAK_SEED").toUInt();
    const QList<QByteArray> screen = qgetenv("PANELORA_SOAK_SCREEN").split('x');
    if (screen.size() == 2)
        run.screen = QSize(screen[0].toInt(), screen[1].toInt());
    const SoakResult result = Soaked(run);
    EXPECT_TRUE(result.failure.isEmpty()) << result.failure.toStdString();
}
} // namespace
