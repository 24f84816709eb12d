// The hands and the grabbable objects: grab, drag, release, ready to weld, weld onto the
// locomotive, unweld, hubs welded and unwelded together, and objects that go away while held.
#include "engine/core/Log.h"
#include "game/world/GoldBar.h"
#include "tests/game/journey/TrainFixture.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace train_tests {
namespace {

using testing_support::CallLog;

class GrabTest : public TrainFixture {
protected:
    void SetUp() override {
        TrainFixture::SetUp();
        buttons = MakeTouchButtons();
        audio = MakeAudio();
        t = MakeTrain();
        t.locomotive->artificialMovementSpeed = 50.0f;
        h = MakeHands({0.0f, 2.0f, -2.0f});
    }
    // Loot resting on the deck (top at 0.8), touching the train.
    game::GrabbableObject* OnDeck(const char* name, glm::vec3 at, game::GrabbableObjectsHub* hub = nullptr) {
        game::GrabbableObject* loot = MakeLoot(name, {at.x, 1.0f, at.z}, hub);
        loot->GetBody()->SetUseGravity(true);
        return loot;
    }
    // Loot in the air above the deck, touching nothing.
    game::GrabbableObject* Floating(const char* name, glm::vec3 at,
                                    game::GrabbableObjectsHub* hub = nullptr) {
        return MakeLoot(name, {at.x, 1.6f, at.z}, hub);
    }
    // Points the view at the object and grabs it through the touch button.
    void Grab(game::GrabbableObject* g) {
        Aim(h, g->transform()->position());
        Frame(kStep);
        TapTouch("Grab");
        Frame(kStep);
    }
    static bool Shown(const engine::Ref<game::UIElement>& e) { return e->gameObject()->activeSelf(); }
    bool Playing(const char* name) {
        for (auto& s : audio->sounds)
            if (s.name == name) return s.Source() && s.Source()->isPlaying();
        return false;
    }

    game::MobileControl* buttons = nullptr;
    game::AudioManager* audio = nullptr;
    Train t;
    Hands h;
};

TEST_F(GrabTest, GrabbingHoldsTheObjectOnItsLayerWithoutGravityAndReleasingPutsItBack) {
    auto* loot = Floating("Loot", {0.0f, 0.0f, 0.0f});
    Frame(kStep);
    EXPECT_EQ(loot->gameObject()->layer(), Layer("Items"));
    Aim(h, loot->transform()->position());
    Frame(kStep);
    EXPECT_TRUE(Shown(buttons->GrabBtn));
    EXPECT_FALSE(Shown(buttons->WeldBtn));

    int released = 0;
    loot->OnReleased.AddListener([&] { ++released; });
    TapTouch("Grab");
    Frame(kStep);
    ASSERT_EQ(h.grabber->GetGrabbableObject(), loot);
    EXPECT_TRUE(h.grabber->isGrabbing);
    EXPECT_TRUE(loot->isGrabbed);
    EXPECT_FALSE(loot->GetBody()->useGravity());
    EXPECT_EQ(loot->gameObject()->layer(), Layer("Ignore Player"));
    EXPECT_TRUE(Shown(buttons->ReleaseBtn));
    EXPECT_FALSE(Shown(buttons->GrabBtn));

    // Grabbing the held object again changes nothing, not even the grab distance.
    float distance = h.grabber->grabDistance;
    h.grabber->grabDistance += 1.0f;
    h.grabber->TryGrab();
    EXPECT_FLOAT_EQ(h.grabber->grabDistance, distance + 1.0f);

    TapTouch("Release");
    Frame(kStep);
    EXPECT_EQ(h.grabber->GetGrabbableObject(), nullptr);
    EXPECT_FALSE(loot->isGrabbed);
    EXPECT_TRUE(loot->GetBody()->useGravity());
    EXPECT_EQ(loot->gameObject()->layer(), Layer("Items"));
    EXPECT_EQ(released, 1);

    // Releasing what is not held tells nobody and leaves the layer alone.
    loot->gameObject()->SetLayer(Layer("Default"));
    loot->Release();
    EXPECT_EQ(released, 1);
    EXPECT_EQ(loot->gameObject()->layer(), Layer("Default"));
}

struct PullCase {
    float offset; // metres between the object and its target point
    float speed;
};

class Pull : public GrabTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(Pull, TheDragSpeedIsProportionalUpToOneMetreThenCapped) {
    auto* loot = Floating("Loot", {0.0f, 0.0f, 0.0f});
    Grab(loot);
    ASSERT_EQ(h.grabber->GetGrabbableObject(), loot);
    h.grabber->grabDistance += GetParam().offset;
    Frame(kStep);
    EXPECT_NEAR(glm::length(loot->GetBody()->velocity()), GetParam().speed, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Hands, Pull, ::testing::Values(PullCase{3.0f, 5.0f}, PullCase{0.5f, 2.5f}));

TEST_F(GrabTest, SwitchedOffHandsLetGoAtTheNextFrameAndNeitherGrabNorPrompt) {
    auto* loot = Floating("Loot", {0.0f, 0.0f, 0.0f});
    Grab(loot);
    ASSERT_TRUE(loot->isGrabbed);
    h.grabber->Disable(h.eye);
    Frame(kStep);
    EXPECT_FALSE(loot->isGrabbed);
    EXPECT_EQ(h.grabber->GetGrabbableObject(), nullptr);

    TapTouch("Grab");
    Frame(kStep);
    EXPECT_FALSE(loot->isGrabbed);
    EXPECT_FALSE(Shown(buttons->GrabBtn));

    loot->Weld();
    Frame(kStep);
    EXPECT_FALSE(Shown(buttons->WeldBtn)) << "no unweld prompt while switched off";
}

TEST_F(GrabTest, WithoutTheTouchButtonSetTheHandsNeitherDragNorWeld) {
    auto* loot = OnDeck("Loot", {0.0f, 0.0f, 0.0f});
    Frames(3, kStep);
    ASSERT_TRUE(loot->IsReadyToWeld());
    engine::Object::Destroy(buttons->gameObject());
    Grab(loot);
    ASSERT_EQ(h.grabber->GetGrabbableObject(), loot) << "the grab itself still starts";
    h.grabber->grabDistance += 2.0f;
    TapTouch("Weld");
    Frame(kStep);
    EXPECT_FALSE(loot->HasWelded());
    EXPECT_LT(glm::length(loot->GetBody()->velocity()), 0.5f);
}

TEST_F(GrabTest, TouchingTheTrainLayerMakesAnObjectReadyToWeld) {
    auto* onDeck = OnDeck("On Deck", {1.0f, 0.0f, 0.0f});
    auto* ground = Make("Ground");
    ground->SetLayer(Layer("Ground"));
    ground->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 1.0f, 4.0f});
    auto* onGround = MakeLoot("On Ground", {20.0f, 0.69f, 0.0f});
    Frames(3, kStep);
    EXPECT_TRUE(onDeck->IsReadyToWeld());
    EXPECT_FALSE(onGround->IsReadyToWeld());
}

// Contacts by layer, told directly. The train is many colliders and loot may be two, so the
// contacts are counted: the state lasts while any "Train" pair touches (one more physics step
// after the last one ends), and a collider that goes away ends its contact without an exit.
TEST_F(GrabTest, TheReadyStateLastsWhileAnyTrainContactDoes) {
    auto* loot = Floating("Loot", {0.0f, 0.0f, 0.0f});
    auto trainPart = [&](const char* name) {
        engine::BuildScope scope;
        auto* go = Make(name, t.root->transform());
        go->SetLayer(Layer("Train"));
        go->transform()->SetLocalPosition({0.0f, 5.0f, 0.0f});
        return go->AddComponent<engine::BoxCollider>();
    };
    auto contact = [&](engine::Collider* c, const char* layer = "Train") {
        engine::Collision collision;
        collision.collider = c;
        collision.gameObject = c->gameObject();
        collision.layer = Layer(layer);
        return collision;
    };
    engine::BoxCollider* deck = trainPart("Deck Side");
    engine::BoxCollider* beam = trainPart("Buffer Beam");
    engine::BoxCollider* grass = trainPart("Grass");
    Frame(kStep);
    // A step later than any exit, so the bridging step is over.
    auto afterAStep = [&] { Frames(3, kStep); };

    loot->OnCollisionEnter(contact(deck));
    loot->OnCollisionEnter(contact(beam));
    loot->OnCollisionExit(contact(grass, "Default"));
    loot->OnCollisionExit(contact(deck));
    afterAStep();
    EXPECT_TRUE(loot->IsReadyToWeld()) << "the buffer beam still touches";
    loot->OnCollisionExit(contact(beam));
    EXPECT_TRUE(loot->IsReadyToWeld()) << "until the next physics step";
    afterAStep();
    EXPECT_FALSE(loot->IsReadyToWeld());
    loot->OnCollisionEnter(contact(grass, "Default"));
    EXPECT_FALSE(loot->IsReadyToWeld());

    // Two colliders of the loot against one wall: two pairs, two exits.
    loot->OnCollisionEnter(contact(deck));
    loot->OnCollisionEnter(contact(deck));
    loot->OnCollisionExit(contact(deck));
    afterAStep();
    EXPECT_TRUE(loot->IsReadyToWeld());
    loot->OnCollisionExit(contact(deck));
    afterAStep();
    EXPECT_FALSE(loot->IsReadyToWeld());

    // A train collider destroyed mid-contact tells no exit; the next contact news forgets it.
    loot->OnCollisionEnter(contact(beam));
    engine::Object::Destroy(beam->gameObject());
    Frame(kStep);
    loot->OnCollisionEnter(contact(deck));
    loot->OnCollisionExit(contact(deck));
    afterAStep();
    EXPECT_FALSE(loot->IsReadyToWeld());
}

// Through the physics: loot pressed into the corner of the deck and a buffer beam touches both;
// pulled off the beam along the deck, it stays ready, and off the deck too it is not.
TEST_F(GrabTest, LootInACornerOfTheTrainStaysReadyWhenItLeavesOneSide) {
    {
        engine::BuildScope scope;
        auto* beam = Make("Buffer Beam", t.root->transform());
        beam->SetLayer(Layer("Train"));
        beam->transform()->SetLocalPosition({0.0f, 1.2f, 6.1f});
        beam->AddComponent<engine::BoxCollider>()->SetSize({3.0f, 0.8f, 0.2f});
    }
    // Resting on the deck (top at 0.8) against the beam (from z 6).
    auto* loot = OnDeck("Loot", {0.0f, 0.0f, 5.8f});
    for (int i = 0; i < 10; ++i) {
        loot->GetBody()->SetVelocity({0.0f, -0.5f, 1.0f});
        Frame(kStep);
    }
    ASSERT_EQ(loot->trainContacts.size(), 2u) << "deck and beam";
    loot->GetBody()->SetVelocity({0.0f, 0.0f, -1.0f});
    for (int i = 0; i < 20 && loot->trainContacts.size() > 1; ++i) {
        loot->GetBody()->SetVelocity({0.0f, 0.0f, -1.0f});
        Frame(kStep);
        ASSERT_TRUE(loot->IsReadyToWeld()) << "left the beam, still on the deck";
    }
    EXPECT_EQ(loot->trainContacts.size(), 1u);
    loot->GetBody()->SetUseGravity(false);
    loot->GetBody()->SetVelocity({0.0f, 3.0f, 0.0f});
    Frames(20, kStep);
    EXPECT_TRUE(loot->trainContacts.empty());
    EXPECT_FALSE(loot->IsReadyToWeld());
}

// Loot laid by a section is the section's child; in the hands it is the player's, so removing
// the section behind the train does not take it from the hands or the deck.
TEST_F(GrabTest, GrabbedLootLeavesThePlaceItWasLaidIn) {
    engine::GameObject* section = Make("Section");
    auto* loot = Floating("Loot", {0.0f, 0.0f, 0.0f});
    loot->transform()->SetParent(section->transform(), true);
    const glm::vec3 at = loot->transform()->position();
    Grab(loot);
    ASSERT_TRUE(loot->isGrabbed);
    EXPECT_EQ(loot->transform()->parent(), nullptr);
    EXPECT_NEAR(glm::length(loot->transform()->position() - at), 0.0f, 0.1f);
    engine::Object::Destroy(section);
    Frames(2, kStep);
    ASSERT_TRUE(engine::Ref<game::GrabbableObject>(loot));
    EXPECT_EQ(h.grabber->GetGrabbableObject(), loot);
}

TEST_F(GrabTest, WeldingAHeldObjectMakesItAKinematicChildThatRidesWithTheTrain) {
    auto* loot = OnDeck("Loot", {0.0f, 0.0f, 0.0f});
    CallLog calls;
    loot->OnReleased.AddListener([&] { calls.Add("released"); });
    loot->OnWeldUpdatedEvent.AddListener([&] { calls.Add("weld"); });
    Grab(loot);
    ASSERT_EQ(h.grabber->GetGrabbableObject(), loot);
    ASSERT_TRUE(loot->IsReadyToWeld());
    EXPECT_TRUE(Shown(buttons->WeldBtn));

    TapTouch("Weld");
    ASSERT_TRUE(loot->HasWelded());
    EXPECT_EQ(calls.Joined(), "released weld");
    EXPECT_TRUE(loot->GetBody()->isKinematic());
    EXPECT_EQ(loot->transform()->parent(), t.root->transform());
    EXPECT_EQ(loot->gameObject()->layer(), Layer("Items"));
    EXPECT_EQ(h.grabber->GetGrabbableObject(), nullptr);
    EXPECT_FALSE(h.grabber->isGrabbing);
    EXPECT_TRUE(Playing("weld"));

    glm::vec3 before = loot->transform()->position();
    t.locomotive->AddArtificialMovement(100.0f);
    Run(2.5f);
    glm::vec3 moved = loot->transform()->position() - before;
    EXPECT_NEAR(moved.z, 100.0f, 0.05f);
    EXPECT_NEAR(moved.x, 0.0f, 0.01f);
    EXPECT_NEAR(moved.y, 0.0f, 0.01f);
    EXPECT_NEAR(loot->GetBody()->position().z, loot->transform()->position().z, 1e-3f);
}

TEST_F(GrabTest, PointingAtAWeldedObjectOffersUnweldAndUnweldingRestoresTheBody) {
    auto* loot = OnDeck("Loot", {0.0f, 0.0f, 0.0f});
    engine::Rigidbody* body = loot->GetBody();
    body->SetMass(3.0f);
    body->SetDrag(2.0f);
    body->SetAngularDrag(0.1f);
    body->SetInterpolation(engine::RigidbodyInterpolation::None);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
    body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    Frames(3, kStep);
    loot->Weld();
    Aim(h, loot->transform()->position());
    Frame(kStep);
    EXPECT_TRUE(Shown(buttons->WeldBtn));
    EXPECT_FALSE(Shown(buttons->GrabBtn));
    TapTouch("Grab");
    EXPECT_FALSE(loot->isGrabbed) << "a welded object cannot be grabbed";

    TapTouch("Weld");
    EXPECT_FALSE(loot->HasWelded());
    EXPECT_FALSE(loot->IsReadyToWeld());
    EXPECT_EQ(loot->transform()->parent(), nullptr);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FLOAT_EQ(body->mass(), 15.0f);
    EXPECT_FLOAT_EQ(body->drag(), 0.0f);
    EXPECT_FLOAT_EQ(body->angularDrag(), 15.0f);
    EXPECT_EQ(body->interpolation(), engine::RigidbodyInterpolation::Interpolate);
    EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::ContinuousDynamic);
    EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::None);
    EXPECT_TRUE(Playing("unweld"));
}

TEST_F(GrabTest, AHubIsWeldedByAnyMemberTouchingTheTrainAndUnweldedTogether) {
    auto* hub = Make("Hub")->AddComponent<game::GrabbableObjectsHub>();
    auto* held = Floating("Held", {0.0f, 0.0f, 0.0f}, hub);
    auto* touching = OnDeck("Touching", {1.0f, 0.0f, 2.0f}, hub);
    auto* away = Floating("Away", {-1.0f, 0.0f, 0.5f}, hub);
    auto* touchingToo = OnDeck("Touching Too", {-1.0f, 0.0f, -1.0f}, hub);
    Frames(3, kStep);
    Aim(h, held->transform()->position());
    Frame(kStep);
    EXPECT_TRUE(Shown(buttons->GrabBtn)) << "no member welded yet";
    Grab(held);
    ASSERT_TRUE(held->isGrabbed);
    EXPECT_TRUE(Shown(buttons->WeldBtn));

    TapTouch("Weld");
    EXPECT_TRUE(touching->HasWelded());
    EXPECT_TRUE(touchingToo->HasWelded());
    EXPECT_FALSE(away->HasWelded());
    EXPECT_FALSE(held->HasWelded()) << "it does not touch the train";
    EXPECT_FALSE(held->isGrabbed) << "released in any case";
    EXPECT_EQ(h.grabber->GetGrabbableObject(), nullptr);

    // Pointing at any member with welded ones offers the unweld of all of them.
    Aim(h, away->transform()->position());
    Frame(kStep);
    EXPECT_TRUE(Shown(buttons->WeldBtn));
    EXPECT_FALSE(Shown(buttons->GrabBtn));
    TapTouch("Weld");
    EXPECT_FALSE(touching->HasWelded());
    EXPECT_FALSE(touchingToo->HasWelded());
    EXPECT_EQ(touching->transform()->parent(), nullptr);
    EXPECT_TRUE(Playing("unweld"));
}

TEST_F(GrabTest, AHubHoldsEachMemberOnceAndForgetsDestroyedOnes) {
    auto* hub = Make("Hub")->AddComponent<game::GrabbableObjectsHub>();
    engine::GameObject* listed = nullptr;
    {
        engine::BuildScope scope;
        listed = Make("Listed");
        listed->AddComponent<engine::Rigidbody>();
        listed->AddComponent<engine::BoxCollider>();
        auto* g = listed->AddComponent<game::GrabbableObject>();
        g->parentHub = hub;
        hub->grabbableObjects.emplace_back(g); // listed in the scene, and joining at creation
    }
    auto* other = Floating("Other", {0.0f, 0.0f, 0.0f}, hub);
    ASSERT_EQ(hub->GrabbableObjects().size(), 2u);

    engine::Object::Destroy(listed);
    Frame(kStep);
    ASSERT_EQ(hub->GrabbableObjects().size(), 1u);
    EXPECT_EQ(hub->GrabbableObjects()[0].Get(), other);
}

TEST_F(GrabTest, AHeldObjectDestroyedLetsTheHandsGoCleanly) {
    auto* hub = Make("Hub")->AddComponent<game::GrabbableObjectsHub>();
    auto* doomed = OnDeck("Doomed", {0.0f, 0.0f, 0.0f}, hub);
    auto* next = Floating("Next", {1.0f, 0.0f, 1.0f});
    Grab(doomed);
    ASSERT_EQ(h.grabber->GetGrabbableObject(), doomed);
    int released = 0;
    doomed->OnReleased.AddListener([&] { ++released; });

    engine::Object::Destroy(doomed->gameObject());
    Frame(kStep);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(h.grabber->GetGrabbableObject(), nullptr);
    EXPECT_FALSE(h.grabber->isGrabbing);
    EXPECT_TRUE(hub->GrabbableObjects().empty());
    TapTouch("Weld");
    Frame(kStep);

    Grab(next);
    EXPECT_EQ(h.grabber->GetGrabbableObject(), next);
}

TEST_F(GrabTest, TakingPlaysTheGrabSoundAndRemovesTheObjectLettingGoFirst) {
    auto* bar = MakeLoot<game::GoldBar>("Gold Bar", {0.0f, 1.6f, 0.0f});
    EXPECT_EQ(bar->Value(), 50);
    Grab(bar);
    ASSERT_TRUE(bar->isGrabbed);
    engine::Ref<engine::GameObject> object(bar->gameObject());
    bar->Take();
    Frame(kStep);
    EXPECT_FALSE(object);
    EXPECT_TRUE(Playing("grab_item"));
    EXPECT_EQ(h.grabber->GetGrabbableObject(), nullptr);
    EXPECT_FALSE(engine::Log::Contains("Неправильное имя звук"));
}

// ---- On a moving train ----

// The hands ride the train as a player standing on its deck does: the eye moves with the
// locomotive and the controller is carried with its body.
class OnAMovingTrain : public GrabTest {
protected:
    void SetUp() override {
        GrabTest::SetUp();
        h.eye->transform()->SetParent(t.root->transform(), true);
        h.controller->SetExternalRigidbody(t.rb);
        t.locomotive->artificialMovementSpeed = kSpeed;
    }
    // Off at 10 m/s from the next physics step, for longer than any test runs.
    void Depart() { t.locomotive->AddArtificialMovement(1000.0f); }
    // Where the object is on the train, along it.
    float AlongTheTrain(game::GrabbableObject* g) const {
        return g->transform()->position().z - t.root->transform()->position().z;
    }
    static constexpr float kSpeed = 10.0f;
};

TEST_F(OnAMovingTrain, AHeldObjectStaysWithinReachAndThePullKeepsItsCapRelativeToTheTrain) {
    auto* loot = Floating("Loot", {0.0f, 0.0f, 0.0f});
    Grab(loot);
    ASSERT_EQ(h.grabber->GetGrabbableObject(), loot);
    const float reach = h.crosshair->rayCastSettings.distance;
    Depart();
    float farthest = 0.0f;
    for (int f = 0; f < 250; ++f) { // five seconds, 50 m
        Frame(kStep);
        farthest =
            std::max(farthest, glm::length(loot->transform()->position() - h.eye->transform()->position()));
    }
    ASSERT_NEAR(t.rb->velocity().z, kSpeed, 0.01f);
    EXPECT_LT(farthest, reach) << "held within reach all the way";
    EXPECT_EQ(h.grabber->GetGrabbableObject(), loot);
    EXPECT_NEAR(loot->GetBody()->velocity().z, kSpeed, 0.1f);

    // Three metres off its point: 5 m/s toward it, measured from the deck.
    h.grabber->grabDistance += 3.0f;
    Frame(kStep);
    EXPECT_NEAR(glm::length(loot->GetBody()->velocity() - t.rb->velocity()), 5.0f, 0.05f);
}

TEST_F(OnAMovingTrain, LootUnweldedAtSpeedKeepsTheTrainsSpeedAndStaysOnTheDeck) {
    auto* loot = OnDeck("Loot", {0.0f, 0.0f, 0.0f});
    Frames(3, kStep);
    loot->Weld();
    Depart();
    Run(1.0f);
    Aim(h, loot->transform()->position());
    Frame(kStep);
    ASSERT_TRUE(Shown(buttons->WeldBtn));
    TapTouch("Weld");
    ASSERT_FALSE(loot->HasWelded());
    ASSERT_FALSE(loot->GetBody()->isKinematic());
    EXPECT_NEAR(loot->GetBody()->velocity().z, kSpeed, 0.01f);

    const float at = AlongTheTrain(loot);
    Run(1.0f);
    EXPECT_NEAR(AlongTheTrain(loot), at, 0.1f) << "it rides on instead of sliding off the back";
    EXPECT_NEAR(loot->GetBody()->velocity().z, kSpeed, 0.1f);
}

// ---- Named sounds ----

TEST_F(GrabTest, SoundsArePlayedByTheFirstExactNameAndUnknownNamesAreLogged) {
    game::Sound second;
    second.name = "weld";
    {
        engine::BuildScope scope;
        auto* twice = Make("Audio Twice")->AddComponent<game::AudioManager>();
        twice->sounds = audio->sounds;
        for (auto& s : twice->sounds)
            s.source.Reset();
        twice->sounds.push_back(second);
        audio = twice;
    }
    ASSERT_EQ(game::AudioManager::Instance(), audio) << "the newest manager answers";
    audio->PlaySound("Weld");
    EXPECT_TRUE(engine::Log::Contains("Неправильное имя звук Weld"));
    EXPECT_FALSE(Playing("weld"));
    audio->PlaySound("weld");
    EXPECT_TRUE(audio->sounds.front().Source()->isPlaying());
    EXPECT_FALSE(audio->sounds.back().Source()->isPlaying());
}

// Effects and tracks share one record but not its loop default: an effect plays once and a
// track loops unless the entry says otherwise, and that is what reaches each source.
TEST_F(GrabTest, EffectsPlayOnceAndTracksLoopUnlessTheirEntrySaysOtherwise) {
    game::Sound once, looped;
    looped.loop = true;
    game::Music track, oneShotTrack;
    oneShotTrack.loop = false;
    game::AudioManager* manager;
    {
        engine::BuildScope scope;
        manager = Make("Audio Loops")->AddComponent<game::AudioManager>();
        manager->sounds = {once, looped};
        manager->music = {track, oneShotTrack};
    }
    EXPECT_FALSE(manager->sounds[0].Source()->loop);
    EXPECT_TRUE(manager->sounds[1].Source()->loop);
    EXPECT_TRUE(manager->music[0].Source()->loop);
    EXPECT_FALSE(manager->music[1].Source()->loop);
}

// Only effects carry a paused flag; the track is held as the current one, so Pause and UnPause
// reach it and exactly the effects that were playing.
TEST_F(GrabTest, PauseHoldsTheCurrentTrackAndThePlayingEffectsOnly) {
    {
        engine::BuildScope scope;
        auto* manager = Make("Audio With Music")->AddComponent<game::AudioManager>();
        manager->sounds = audio->sounds;
        for (auto& s : manager->sounds)
            s.source.Reset();
        manager->music = {testing_support::NamedAudio<game::Music>("theme", 2.0f),
                          testing_support::NamedAudio<game::Music>("night", 2.0f)};
        audio = manager;
    }
    auto trackPlaying = [&](std::size_t i) { return audio->music[i].Source()->isPlaying(); };
    // The fixture's effects, in order: "weld", "unweld", "grab_item".
    const game::Sound& weld = audio->sounds[0];
    const game::Sound& unweld = audio->sounds[1];
    const game::Sound& grab = audio->sounds[2];
    audio->PlayMusic("theme");
    audio->PlaySound("weld");
    audio->Pause();
    EXPECT_FALSE(trackPlaying(0));
    EXPECT_TRUE(weld.HasPaused);
    EXPECT_FALSE(unweld.HasPaused) << "not playing at Pause";

    audio->PlaySound("grab_item"); // started between the two: UnPause leaves it be
    audio->UnPause();
    EXPECT_TRUE(trackPlaying(0));
    EXPECT_FALSE(trackPlaying(1));
    EXPECT_TRUE(Playing("weld"));
    EXPECT_FALSE(weld.HasPaused);
    EXPECT_FALSE(grab.HasPaused);
    EXPECT_FALSE(Playing("unweld"));
}

} // namespace
} // namespace train_tests
