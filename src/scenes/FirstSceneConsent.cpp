/*
 * Builds the age dialog in one pass: a canvas whose root carries the ConsentManager, a backdrop
 * and card, and the controls on the card. The closing lines hand the manager the widgets it works
 * on and bind the slider and buttons to its methods, so input then goes straight from widget to
 * manager.
 */
#include "scenes/FirstSceneConsent.h"

#include "ads/ConsentManager.h"
#include "assets/SpriteLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Ui.h"

namespace slime {
namespace {

using platform::Color;
using platform::RectDef;
namespace ui = platform::ui;

const Color kBackdrop{1.0f, 0.88f, 0.93f, 1.0f};
const Color kCard{1.0f, 0.98f, 0.94f, 1.0f};
const Color kInk{0.20f, 0.16f, 0.36f, 1.0f};
const Color kBubblegum{1.0f, 0.52f, 0.72f, 1.0f};
const Color kTrack{0.90f, 0.86f, 0.96f, 1.0f};
const Color kKnob{0.55f, 0.36f, 0.86f, 1.0f};
const Color kGo{0.30f, 0.76f, 0.42f, 1.0f};
const Color kSky{0.62f, 0.82f, 1.0f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

constexpr float kOldestAge = 18.0f;

} // namespace

// Each call makes a new dialog without looking for an existing one, so calling it twice for one
// scene gives two canvases with the same names.
platform::GameObject* buildConsentDialogue(platform::Scene& scene) {
    platform::Canvas& canvas = ui::makeCanvas(scene, "consentDialogue",
                                              {.sortingOrder = kConsentDialogueSortingOrder,
                                               .referenceResolution = {1080.0f, 1920.0f},
                                               .matchWidthOrHeight = 0.5f});
    platform::GameObject& root = canvas.gameObject();
    auto* consent = root.addComponent<ConsentManager>();

    // The backdrop covers the whole screen, so nothing below the dialog can be pressed.
    platform::Image& backdrop = ui::makeImage(canvas.transform(), "Backdrop", RectDef::stretch(), {.color = kBackdrop});
    platform::Image& card = ui::makeImage(
        backdrop.transform(), "Card", RectDef::centered({960, 1400}),
        {.sprite = std::string(assets::sprites::kPanel), .color = kCard, .type = platform::ImageType::Sliced});
    platform::Transform& c = card.transform();

    ui::makeText(c, "Title", RectDef::at({0.5f, 1.0f}, {880, 150}, {0, -90}),
                 {.text = "How old are you?", .fontSize = 88, .color = kInk, .bold = true});
    ui::makeText(c, "Hint", RectDef::at({0.5f, 1.0f}, {860, 130}, {0, -250}),
                 {.text = "Slide to your age, then press Continue.", .fontSize = 46, .color = kInk, .bestFit = true});
    // The text is written out to agree with the slider's minimum of 0, since no handler is bound
    // yet that could fill it in.
    platform::Text& age = ui::makeText(c, "ageCounter", RectDef::centered({880, 160}, {0, 230}),
                                       {.text = "0 Year(s) old", .fontSize = 100, .color = kBubblegum, .bold = true});
    platform::Slider& slider = ui::makeSlider(
        c, "OnSliderValueChange", RectDef::centered({820, 120}, {0, 40}),
        {.minValue = 0.0f,
         .maxValue = kOldestAge,
         .wholeNumbers = true,
         .background = {.color = kTrack},
         .fill = {.color = kBubblegum},
         .handle = {.sprite = std::string(assets::sprites::kCircle), .color = kKnob, .preserveAspect = true},
         .handleLength = 120.0f});
    // Starts disabled, and nothing in this builder enables it: that is left to the manager, which
    // gets the button through continueButton.
    platform::Button& go = ui::makeButton(
        c, "continueButton", RectDef::centered({660, 200}, {0, -250}),
        {.image = {.sprite = std::string(assets::sprites::kButton), .color = kGo, .type = platform::ImageType::Sliced},
         .label = "Continue",
         .labelSize = 80,
         .labelColor = kWhite,
         .interactable = false});
    // Centred at -220 and 220 with a width of 420, the two link buttons span -430 to -10 and 10 to
    // 430: a gap of 20 between them and 50 to each edge of the card.
    platform::Button& privacy = ui::makeButton(
        c, "OnPrivacyPolicyButtonClicked", RectDef::centered({420, 140}, {-220, -530}),
        {.image = {.sprite = std::string(assets::sprites::kButton), .color = kSky, .type = platform::ImageType::Sliced},
         .label = "Privacy Policy",
         .labelSize = 46,
         .labelColor = kInk});
    platform::Button& terms = ui::makeButton(
        c, "OnTermsOfUserButtonClicked", RectDef::centered({420, 140}, {220, -530}),
        {.image = {.sprite = std::string(assets::sprites::kButton), .color = kSky, .type = platform::ImageType::Sliced},
         .label = "Terms of Use",
         .labelSize = 46,
         .labelColor = kInk});

    // The fields are set before the events are bound, so no slider or button event can reach the
    // manager while they are still empty.
    consent->ageCounter = &age;
    consent->continueButton = &go;
    // The root also carries the manager itself, so hiding or destroying the dialog through this
    // field takes the manager along.
    consent->consentDialogue = &root;
    slider.onValueChanged.bind(consent, &ConsentManager::OnSliderValueChange);
    go.onClick.bind(consent, &ConsentManager::OnConsentButtonPressed);
    privacy.onClick.bind(consent, &ConsentManager::OnPrivacyPolicyButtonClicked);
    terms.onClick.bind(consent, &ConsentManager::OnTermsOfUserButtonClicked);
    return &root;
}

} // namespace slime
