/*
 * Static calls reach one shared manager through Instance(), which creates it on demand. Indexed
 * calls look up a clip in a list and hand it to the overload that takes a clip, which plays it on
 * one of three sources. Muting is kept as flags that RefreshVolume turns into volumes.
 */
#include "app/sound_manager.h"

#include "engine/engine.h"
#include "engine/templates/schema.h"

namespace {

engine::Ref<CiSoundMgr> instance;

CiSoundMgr::Clip ClipAt(const std::vector<CiSoundMgr::Clip>& list, int index) {
    // With three clips, index 7 gives clip 2 and -1 gives clip 0. The empty list is handled first,
    // because clamp needs an upper bound that is not below the lower one.
    return list.empty() ? nullptr : list[std::clamp(index, 0, core::Count(list) - 1)];
}

void PlayOn(engine::AudioSource& source, const CiSoundMgr::Clip& clip) {
    source.clip = clip;
    source.Play();
}

}  // namespace

void CiSoundMgr::Describe(engine::Schema<CiSoundMgr>& schema) {
    OPTIONAL_FIELDS(asBGM, asSE, asSEHD, BGMList, SEList, TUTOSEList);
}
REGISTER_COMPONENT(CiSoundMgr);

engine::Ref<CiSoundMgr> CiSoundMgr::Instance() {
    // OnCreate is what fills `instance`, so the new component must have run it before the return
    // below.
    if (!instance) engine::Object::Create("_TempSoundMgr").Add<CiSoundMgr>();
    return instance;
}

void CiSoundMgr::OnCreate() {
    // The first manager stays the shared one; a later one does not replace it.
    if (!instance) instance = this;
    for (auto* source : {&asBGM, &asSE, &asSEHD}) {
        if (!*source) *source = object().Add<engine::AudioSource>();
    }
    asBGM->loop = true;
    if (!object().Parent()) engine::World::KeepAcrossScenes(object());
}

void CiSoundMgr::PlayBGM(int index) { PlayBGM(ClipAt(Instance()->BGMList, index)); }
void CiSoundMgr::PlayBGM(const Clip& clip) { PlayOn(*Instance()->asBGM, clip); }
void CiSoundMgr::PlaySE(int index) { PlaySE(ClipAt(Instance()->SEList, index)); }
void CiSoundMgr::PlaySE(const Clip& clip) { PlayOn(*Instance()->asSE, clip); }
void CiSoundMgr::PlaySEHD(const Clip& clip) { PlayOn(*Instance()->asSEHD, clip); }

void CiSoundMgr::PlayOneShot(int index) { PlayOneShot(ClipAt(Instance()->SEList, index)); }
void CiSoundMgr::PlayOneShot(const Clip& clip) { Instance()->asSE->PlayOneShot(clip); }
void CiSoundMgr::PlayOneShotHD(const Clip& clip) { Instance()->asSEHD->PlayOneShot(clip); }

void CiSoundMgr::SetBGM(bool enable) {
    Instance()->pause_BGM = !enable;
    RefreshVolume();
}

void CiSoundMgr::SetSE(bool enable) {
    Instance()->pause_SE = !enable;
    RefreshVolume();
}

void CiSoundMgr::SetSEHD(bool enable) {
    Instance()->pause_SEHD = !enable;
    RefreshVolume();
}

void CiSoundMgr::RefreshVolume() {
    const CiSoundMgr& self = *Instance();
    self.asBGM->SetVolume(self.pause_BGM ? 0 : 1);
    self.asSE->SetVolume(self.pause_SE ? 0 : 1);
    // Either flag silences this source, so SetSE(true) leaves it mute while pause_SEHD is set.
    self.asSEHD->SetVolume(self.pause_SE || self.pause_SEHD ? 0 : 1);
}
