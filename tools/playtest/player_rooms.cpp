#include "playtest/player.h"

void Player::Enter(std::string_view, int) {
    throw PlayError("there are no rooms yet");
}
void Player::WaitForRoom(std::string_view) {
    throw PlayError("there are no rooms yet");
}
void Player::Panorama(const std::string&) {
    throw PlayError("there are no rooms yet");
}
void Player::Reveal(const Target&) {}
std::string Player::Room() const {
    return {};
}

Ref<Object> Player::Spawn(std::string_view path, Vec2 at) {
    if (!Template::Exists(path)) throw PlayError(fmt::format("there is no template '{}'", path));
    const Ref<Object> spawned = Instantiate(Template::Load(path), Vec3(at, at.y));
    WaitFrames(2);
    return spawned;
}
