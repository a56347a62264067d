/*
 * Works as an on/off switch: Init sets the clip and schedules the driver look-up, and sound, mark
 * blinking and light switching start only if that look-up finds a DummyDriver. From then on
 * FixedUpdate paces the lights while the BlinkMarks routine paces the marks. DeInit turns it all
 * off again and serves Awake, the pool and the driver's exit event alike.
 */
#include "game/vehicles/PoliceSiren.h"

#include "game/vehicles/drivers/DummyDriver.h"

namespace Game::Vehicle {

namespace {
void Show(const Engine::Ref<Engine::GameObject>& object, bool on) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(on);
}
}  // namespace

// Copies the set-up fields only; the running state starts from its defaults. slowUpdateProc holds
// a lambda bound to the source's this, so a copy gets its own in Awake.
PoliceSiren::PoliceSiren(const PoliceSiren& other)
    : Engine::Behaviour(other),
      Game::GlobalComponent::IInitable(other),
      BlueLight(other.BlueLight),
      RedLight(other.RedLight),
      BlueMark(other.BlueMark),
      RedMark(other.RedMark),
      ChangeLightTime(other.ChangeLightTime),
      SirenAudioSource(other.SirenAudioSource),
      SirenSound(other.SirenSound) {}

// The name must match the string Init passes to Invoke.
void PoliceSiren::DeclareMessages(Engine::MessageTable& m) { m.Add("InitDummyDriver", &PoliceSiren::InitDummyDriver); }

void PoliceSiren::Awake() {
    slowUpdateProc = Game::GlobalComponent::SlowUpdateProc([this] { SwitchLights(); }, ChangeLightTime);
    DeInit();
}

void PoliceSiren::Init() {
    if (Engine::AudioSource* siren = SirenAudioSource.Get(); siren && SirenSound) siren->SetClip(SirenSound);
    Invoke("InitDummyDriver", DriverLookUpDelay);
}

void PoliceSiren::InitDummyDriver() {
    currentDummyDriver = GetComponentInChildren<DummyDriver>(true);
    DummyDriver* driver = currentDummyDriver.Get();
    if (!driver) return;
    driver->DummyExitEvent += Engine::Bind(this, &PoliceSiren::DeInit);
    if (Engine::AudioSource* siren = SirenAudioSource.Get()) {
        siren->SetLoop(true);
        siren->Play();
    }
    StartRoutine(BlinkMarks());
    working = true;
}

void PoliceSiren::FixedUpdate() {
    if (working) slowUpdateProc.ProceedOnFixedUpdate();
}

void PoliceSiren::SwitchLights() {
    // One flag drives both lamps, so they are never lit together.
    activeRedLight = !activeRedLight;
    Show(RedLight, activeRedLight);
    Show(BlueLight, !activeRedLight);
}

Engine::Routine PoliceSiren::BlinkMarks() {
    while (true) {
        activeRedMark = !activeRedMark;
        Show(RedMark, activeRedMark);
        Show(BlueMark, !activeRedMark);
        for (int frame = 0; frame < ChangeMarkerWaitingFrame; ++frame) co_await Engine::EndOfFrame();
    }
}

void PoliceSiren::DeInit() {
    if (Engine::AudioSource* siren = SirenAudioSource.Get()) {
        siren->Stop();
        siren->SetClip(nullptr);
    }
    Show(BlueLight, false);
    Show(RedLight, false);
    Show(BlueMark, false);
    Show(RedMark, false);
    currentDummyDriver = nullptr;
    working = false;
    // BlinkMarks has no end of its own and would show a mark again after the hiding above.
    StopAllRoutines();
}

}  // namespace Game::Vehicle
