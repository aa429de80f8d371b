// A box on the shelf keeps its pieces out of the frame until it opens, whichever way it opens.

#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "workshop/props/ClosedBoxContents.h"

#include <functional>
#include <vector>

namespace {

using platform::GameObject;

/// A box with a lid, a holder of three tagged pieces (kinematic bodies) and an untagged label.
struct Box {
    GameObject* box = nullptr;
    GameObject* lid = nullptr;
    std::vector<GameObject*> pieces;
    slime::ClosedBoxContents* contents = nullptr;

    // The lid and the tag are set straight after the component is added and before a frame runs,
    // so the first update already sees the whole box. The lid and the holder are children of the
    // box, and the pieces are children of the holder, so moving the box carries them all without
    // changing their local places.
    Box() {
        box = GameObject::create("box");
        box->transform().setPosition({1, 2, 3});
        lid = GameObject::create("lid", &box->transform());
        lid->transform().setLocalPosition({0, 0.5f, 0});
        lid->addComponent<platform::MeshRenderer>();
        GameObject* holder = GameObject::create("holder", &box->transform());
        for (int i = 0; i < 3; ++i) {
            GameObject* piece = GameObject::create("cube", &holder->transform());
            piece->setTag("cube");
            piece->addComponent<platform::MeshRenderer>();
            // The bodies are kinematic so that the pieces rest where they are put; a piece that
            // stops being kinematic is one of the signs of opening tried below.
            piece->addComponent<platform::Rigidbody>(platform::RigidbodyDef{.useGravity = false, .isKinematic = true});
            pieces.push_back(piece);
        }
        GameObject::create("label", &box->transform())->addComponent<platform::MeshRenderer>();
        contents = box->addComponent<slime::ClosedBoxContents>();
        contents->lid = lid;
        contents->pieceTag = "cube";
    }

    // Counts enabled renderers, not active objects, because a hidden piece stays active in the
    // scene. The label has no tag and is not in the list, so it never enters the count.
    int piecesShown() const {
        int shown = 0;
        for (GameObject* piece : pieces) {
            shown += piece->getComponent<platform::MeshRenderer>()->enabled() ? 1 : 0;
        }
        return shown;
    }
};

using ClosedBoxContents = testing_support::EngineTest;

TEST_F(ClosedBoxContents, PiecesStayHiddenWhileTheShutBoxMovesAndShowTheFrameItOpens) {
    struct Case {
        const char* what;
        std::function<void(Box&)> act;
        // False for the first row alone: there the lid and pieces move with the box and keep their
        // places relative to it, so the pieces must stay hidden.
        bool opens;
    };
    const Case cases[] = {
        {"the whole box slides and turns",
         [](Box& b) {
             b.box->transform().setPosition({4, 0, -2});
             b.box->transform().setEulerAngles({0, 90, 30});
         },
         false},
        {"the lid lifts",
         [](Box& b) {
             b.lid->transform().setLocalPosition({0, 0.6f, 0});
         },
         true},
        {"the lid swings",
         [](Box& b) {
             b.lid->transform().setLocalEulerAngles({-20, 0, 0});
         },
         true},
        {"the lid is hidden", [](Box& b) { b.lid->setActive(false); }, true},
        {"a piece is taken out", [](Box& b) { b.pieces[1]->transform().setParent(nullptr, true); }, true},
        {"a piece starts falling",
         [](Box& b) { b.pieces[0]->getComponent<platform::Rigidbody>()->setIsKinematic(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new box for each row, since an opened one could not show the next sign. Objects of
        // earlier rows are not destroyed here, but each Box counts just its own pieces.
        Box b;
        // The pieces are hidden during this frame. Acting only afterwards makes the change happen
        // to a box that has already been seen shut.
        frames(1);
        EXPECT_EQ(b.piecesShown(), 0);
        c.act(b);
        frames(1);
        EXPECT_EQ(b.piecesShown(), c.opens ? 3 : 0);
        EXPECT_EQ(b.contents->opened(), c.opens);
        EXPECT_TRUE(b.lid->getComponent<platform::MeshRenderer>()->enabled()) << "the lid itself always shows";
    }
}

TEST_F(ClosedBoxContents, OpeningGivesBackOnlyWhatItHid) {
    Box b;
    // Turned off by the game before the box was first seen: not the box's to turn back on.
    b.pieces[2]->getComponent<platform::MeshRenderer>()->setEnabled(false);
    frames(1);
    b.lid->setActive(false);
    frames(1);
    // Of three pieces one was already off, so the box hid two and gives back two.
    EXPECT_EQ(b.piecesShown(), 2);
    EXPECT_FALSE(b.pieces[2]->getComponent<platform::MeshRenderer>()->enabled());
}

TEST_F(ClosedBoxContents, APieceDestroyedWhileTheBoxIsShutIsSimplyGone) {
    Box b;
    frames(1);
    platform::destroy(b.pieces[0]);
    frames(2);
    EXPECT_FALSE(b.contents->opened()) << "a piece that is gone does not open the box";
    // The destroyed piece has to leave the list before piecesShown runs, because that calls
    // getComponent through each pointer in it.
    b.pieces.erase(b.pieces.begin());
    b.lid->setActive(false);
    frames(1);
    EXPECT_EQ(b.piecesShown(), 2);
}

} // namespace
