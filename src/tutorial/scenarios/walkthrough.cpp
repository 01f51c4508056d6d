/*
 * Steps through the fixed table kScenes, one entry at a time. PlayTutorial sets currentScene and
 * starts PlayScene, which resets the screen and then offers either the Next button or a tap
 * target; a click on either calls PlayTutorial with currentScene and so starts the next entry.
 * TX_Block moves the opening in the dark mask by changing texture coordinates alone, and
 * PH_Tutorial keeps its tap area over that opening. Scene numbers count from 1, table positions
 * from 0.
 */
#include "tutorial/scenarios/walkthrough.h"

#include "core/log.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"

using engine::Vec2;

namespace {

struct Scene {
    enum Kind { kMessage, kTimedMessage, kTarget, kEnd };

    Kind kind;
    const char* text = "";
    /// A position in `targetList`.
    int target = 0;
};

constexpr Scene Message(const char* text) { return {Scene::kMessage, text}; }
constexpr Scene TimedMessage(const char* text) { return {Scene::kTimedMessage, text}; }
constexpr Scene Target(int index) { return {Scene::kTarget, "", index}; }

constexpr Scene kScenes[] = {
    // Summoning a weapon in the shop
    Message("트레이닝 시스템을 가동 합니다."),
    Message("전투를 하기 위해서는 자신만의 전투 병기가 필요 합니다."),
    Message("상점으로 이동하여 전투 병기를 소환해 주세요."),
    Target(0),
    Target(1),
    Target(2),
    // Activating its parts in the inventory
    TimedMessage("축하 드립니다. 마린 부품을 획득 하셨군요."),
    Message("획득한 부품은 인벤토리에서 활성화 하여 사용할 수 있습니다."),
    Message("활성화 하기 위해서는 병기마다 일정 개수의 부품이 필요한데.."),
    // clang-format off
    Message("처음 이시니 제가 활성화 해 드리겠습니다. 활성화된 유닛은 덱의 빈칸에 자동으로 장착 됩니다."),
    // clang-format on
    Target(3),
    Target(4),
    Target(5),
    // Going to the first mission
    TimedMessage("이제 전투 병기도 획득 했으니 트레이닝을 시작 합니다."),
    Message("임무 화면으로 이동해 주세요."),
    Target(6),
    Message("첫 임무에서는 간단한 조작법과 유닛 생산 방법에 대해 설명 드리겠습니다."),
    Message("마린 이외의 적은 출현하지 않으니 긴장하지 마시고 마음을 편히 가지세요."),
    Target(7),
    Target(8),
    // Preparing it
    Message("스테이지에 대한 간단한 정보와 게임 내에서 달성할 수 있는 미션을 보여 줍니다."),
    Target(9),
    Target(10),
    Message("적진에 출현하는 적의 병기 목록을 확인 할 수 있습니다."),
    Target(11),
    Message("자신이 구성한 덱으로 적진영에 효과적일 것 같은 덱을 선택하여 진행 할 수 있습니다."),
    Target(12),
    {Scene::kEnd, "1-1 맵 진입 해야 함..."},
};

constexpr float kTimedMessageSeconds = 3;
constexpr float kMaskSize = 2000;
/// Points of the mask's texture.
constexpr Vec2 kClearPoint{0.25f}, kDarkPoint{0};

}  // namespace

void TX_Block::Describe(engine::Schema<TX_Block>& schema) { FIELDS(tx_Block); }
REGISTER_COMPONENT(TX_Block);

// The whole texture is laid over twice the rectangle, so its clear half covers just that.
void TX_Block::SetRect(Vec2 position, Vec2 size) {
    const engine::Ref<toolkit::Root> root = object().GetInParents<toolkit::Root>();
    const Vec2 middle = position / Vec2(root->object().LocalScale());
    // For a size of 200 by 100 units the span is 2000 / 400 = 5 by 2000 / 200 = 10 textures across
    // the mask. Neither side of the size may be zero, as it divides here.
    const Vec2 span = kMaskSize / (2.0f * size);
    // The texture's centre has to land on the rectangle's. With a middle of x = 400 and a span of
    // 5, the range is centred on 0.5 - 400 / 2000 * 5 = -0.5, which puts coordinate 0.5 exactly
    // 400 units right of the mask's centre.
    tx_Block->SetUvRect(toolkit::Rect::Around(0.5f - middle / kMaskSize * span, span));
}

void TX_Block::SetRect(const toolkit::Widget& target) {
    SetRect(Vec2(target.object().Position()), target.Size());
}

void PH_Tutorial::Describe(engine::Schema<PH_Tutorial>& schema) {
    schema.Inherit<TX_Block>();
    FIELDS(bt_Click, go_Arrow, go_ArrowImg, go_Bubble, lb_Msg, bt_Next, go_Next, targetList);
    HANDLERS(OnClick_Next, OnClick_Button);
}
REGISTER_COMPONENT(PH_Tutorial);

void PH_Tutorial::OnCreate() {
    SetClear();
    go_Arrow->SetActive(false);
    go_Bubble->SetActive(false);
}

// Turns true when the kEnd entry starts: there are 28 entries, and scene 28 plays position 27.
bool PH_Tutorial::HasEnded() const { return currentScene == core::Count(kScenes); }

void PH_Tutorial::PlayTutorial(int last_scene) {
    currentScene = last_scene + 1;
    // The number of the last scene is also the position of the next entry: 0 starts scene 1 from
    // kScenes[0].
    if (core::HasIndex(kScenes, last_scene)) StartRoutine(PlayScene(currentScene));
}

engine::Routine PH_Tutorial::PlayScene(int number) {
    // The table is static, so this reference stays valid across the waits below.
    const Scene& scene = kScenes[number - 1];
    ClearClickTarget(true);
    SetNextButton(false);
    SetMsgBox(false);
    if (scene.kind == Scene::kTimedMessage) co_await engine::Seconds(kTimedMessageSeconds);
    const bool is_message = scene.kind == Scene::kMessage || scene.kind == Scene::kTimedMessage;
    if (is_message) SetMsgBox(true, scene.text);
    co_await engine::NextFrame();

    if (is_message) {
        SetNextButton(true);
    } else if (scene.kind == Scene::kTarget) {
        // The table uses positions 0 to 12, so targetList needs 13 entries; at() throws if one is
        // missing.
        SetClickTarget(*targetList.at(scene.target), [this] { callback_next(); });
    } else {
        core::LogError("{}", scene.text);
    }
}

// The overload for widgets in TX_Block calls this one virtually, so SetClickTarget moves the tap
// area together with the opening.
void PH_Tutorial::SetRect(Vec2 position, Vec2 size) {
    bt_Click->object().SetPosition({position, 0});
    bt_Click->object().GetOrAdd<toolkit::BoxCollider>().size = size;
    TX_Block::SetRect(position, size);
}

// Both corners are the same point of the texture, so the mask shows that one point all over and
// has no rectangle.
void PH_Tutorial::SetClear() { tx_Block->SetUvRect({kClearPoint, kClearPoint}); }

void PH_Tutorial::SetDark() { tx_Block->SetUvRect({kDarkPoint, kDarkPoint}); }

void PH_Tutorial::SetArrow(const toolkit::Widget& target) {
    go_Arrow->SetPosition(target.object().Position());
    go_ArrowImg->SetLocalPosition({-0.5f * target.Width(), 0, 0});
    go_Arrow->SetActive(true);
}

void PH_Tutorial::SetClickTarget(const toolkit::Widget& target, std::function<void()> on_click) {
    SetRect(target);
    SetArrow(target);
    buttonCallback = std::move(on_click);
    bt_Click->SetEnabled(true);
}

void PH_Tutorial::ClearClickTarget(bool is_clear) {
    is_clear ? SetClear() : SetDark();
    go_Arrow->SetActive(false);
    bt_Click->SetEnabled(false);
}

void PH_Tutorial::SetMsgBox(bool visible) { go_Bubble->SetActive(visible); }

void PH_Tutorial::SetMsgBox(bool visible, std::string_view message) {
    lb_Msg->SetText(message);
    SetMsgBox(visible);
}

void PH_Tutorial::SetNextButton(bool visible) {
    bt_Next->SetEnabled(visible);
    go_Next->SetActive(visible);
}

void PH_Tutorial::OnClick_Button() {
    // The copy keeps the function alive while it runs, even if the call replaces buttonCallback.
    // An empty one is skipped, since calling it would throw.
    if (const auto callback = buttonCallback) callback();
}
