#pragma once

// Learning and training the selected skill: the question, the payment and the new level.

namespace tessaloom::game {

struct Game;

void installTraining(Game& game);

void learningSkillPopUp(Game& game);
void skillTrainingPopUp(Game& game);
void specialSkillTrainingPopUp(Game& game);

} // namespace tessaloom::game
