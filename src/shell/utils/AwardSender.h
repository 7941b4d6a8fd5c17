#pragma once

namespace fuselo {

/// The game's numbered achievements and its rule for the best score.
struct AwardSender {
    /// A pacMan level won in fewer seconds than this earns the third award.
    static constexpr int sendAward3Count = 120;

    static void sendAward1() { sendAward(1); }
    static void sendAward2() { sendAward(2); }
    static void sendAward3() { sendAward(3); }
    static void sendAward4() { sendAward(4); }
    static void sendAward5() { sendAward(5); }

    /// After a won level that is not the last.
    static void sendAwardOnComplete();

    /// Submits the score if it is the best of this run.
    static void sendScore(int score);

private:
    static void sendAward(int number);
};

}  // namespace fuselo
