#include "lobby/LobbyScene.h"

#include "core/Helper.h"
#include "core/TavikUtility.h"
#include "core/Utils.h"
#include "engine/Binder.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "frame/LoginResult.h"
#include "popups/PopupNotifi.h"

void LobbyScene::Bind(engine::Binder& b)
{
    b.Field("imgAvatar", imgAvatar);
    b.Field("txtName", txtName);
    b.Field("txtGold", txtGold);
    b.Optional("popupNotifi", popupNotifi);
}

void LobbyScene::ResizeCamera() { engine::Engine::Get().SetFixedAspect(1.6f); }

void LobbyScene::Start()
{
    Helper::Init();
    PlayerInfoUpdate();
    PlayerUpdateAvatar();
}

void LobbyScene::PlayerInfoUpdate()
{
    if (txtName)
        txtName->SetText(LoginResult::userName);
    if (txtGold)
        txtGold->SetText(TavikUtility::ConvertMoney(LoginResult::gold));
}

void LobbyScene::PlayerUpdateAvatar()
{
    if (imgAvatar)
        imgAvatar->SetSprite(Utils::LoadSprite(LoginResult::pathAvatar));
}

void LobbyScene::ShowNotifiPopup(const std::string& titler, const std::string& content, bool isOne,
                                 bool isCloseParent)
{
    if (popupNotifi)
        popupNotifi->Present(titler, content, isOne, isCloseParent);
}
