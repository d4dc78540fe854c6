/*
 * Sends a robot to a broken machine, paid for from the player's stock or by an advert, and shows
 * that stock on a button. Both ways end in SendRobot, but only UseStock lowers the saved count.
 * The tip that opened the panel stays locked until Hide releases it.
 */
#include "hospital/repair/repair_panel.h"

#include "core/app/dont_destory.h"
#include "core/game_object_pool.h"
#include "core/my_event.h"
#include "core/record/save_read_info.h"
#include "core/room_slots.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/hospital.h"
#include "engine/content/require_fields.h"
#include "engine/ui/ui.h"
#include "hospital/repair/service_tip.h"
#include "hospital/repair/wear.h"
#include "services/analytics/my_flurry.h"

REGISTER(XiuLiPanel);
REGISTER(GoToRobot_Btn);

namespace {

void SendRobot(const Template& robot, Ref<XiuLi> machine) {
    // False keeps BeginXiuLi from charging the stock: UseStock has already done so, and an
    // advert's robot never came from it. The machine needs a first child, which marks where the
    // robot appears.
    machine->BeginXiuLi(Spawn(robot, machine->Child(0)->Position(), machine->object)->Get<Goods>(), false);
}

}  // namespace

void XiuLiPanel::Describe(Fields& fields) {
    OfferPanel::Describe(fields);
    FIELDS(xiuliRobot);
}

void XiuLiPanel::Check(Problems& problems) const {
    OfferPanel::Check(problems);
    REQUIRE_FIELDS(xiuliRobot);
}

void XiuLiPanel::Show(const PanelArgs& args) {
    OfferPanel::Show(args);
    xiuLi = Argument<XiuLi>(args, 0);
    serviceTip = Argument<ServiceTip>(args, 1);
    ShowStock(Record().XiuLiRobotCount);
}

void XiuLiPanel::Hide() {
    OfferPanel::Hide();
    if (serviceTip) serviceTip->SetCanClick();
}

void XiuLiPanel::UseStock() {
    // With no robot left only a sound plays, and the panel stays open for the advert.
    if (Record().XiuLiRobotCount <= 0) {
        PlaySound(Sound::NewAdd_3);
        return;
    }
    --Record().XiuLiRobotCount;
    SaveRecord();
    Close();
    SendRobot(xiuliRobot, xiuLi);
}

CallBack<> XiuLiPanel::AdvertReward() {
    // Machine and robot are copied, because Show may have pointed the panel at another machine
    // before the reward comes.
    return {xiuLi, [machine = xiuLi, robot = xiuliRobot] {
                MyFlurry::LogEvent("看激励视频分别维修的次数_" + machine->xiuLiObj->Name());
                SendRobot(robot, machine);
            }};
}

void GoToRobot_Btn::Describe(Fields& fields) {
    FIELDS(Cout);
}

void GoToRobot_Btn::Check(Problems& problems) const {
    REQUIRE_FIELDS(Cout);
    problems.RequireComponent<Button>();
}

void GoToRobot_Btn::Start() {
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType room) {
        object->SetActive(!Contains(MyGlobal::Instance()->hideBackBtnScenes, room));
    });
    Get<Button>()->onClick.Add(this, [] {
        DontDestory::PlayClickSound();
        // The player is already in that room, so the click sounds but nothing is loaded.
        if (MyGlobal::Instance()->ActiveScene_Enum == SceneNameType::WonderRoom) return;
        DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::WonderRoom, true);
    });
}

void GoToRobot_Btn::FixedUpdate() {
    // Reads the record at each fixed step, so code that changes the stock need not notify the
    // button.
    Cout->text = "x " + std::to_string(Record().XiuLiRobotCount);
}
