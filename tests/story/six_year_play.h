// A whole game played headless, as a player would play it: a new game from the setup into the
// game scene, then every month planned on the plan screen (three activities from its tabs and
// pages, then its confirm, which starts the real month run), every
// dialogue box read and tapped away, every choice, festival game, adventure map and fight
// answered, the street walked between plans on some months (a few of its places and the
// garden's, their shops' goods looked at and now and then bought, eaten or sold, their visits'
// talks and choices taken, the doctor seen whenever she is ill), the towns of the adventure map entered and used (a shop, a pastime, the
// workshop, a talk), the first month's guide tapped, every month confirmed, until the real ending
// sequence shows its panel and its save and return leads to the main menu. The choices come
// from a generator seeded with the play's seed, and the game's own generator is seeded with it
// too, so a seed always plays the same game.
//
// The driver knows the game's screens by their node names and classes only, and acts on them
// by taps and swipes. What it meets and cannot answer (a screen that waits for something it
// does not know, a month that stops, a place it cannot leave) ends the play with a problem
// naming what was on the scene; so does a purchase, meal or sale whose purse or bag is wrong,
// or a home display that shows another purse than the household's.
//
// The six-year test (six_year_play_test.cpp) and the benchmark (bench/) both play through it,
// so it uses nothing of the test framework.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sixyear {

// Everything a play needs from the process: the headless director must be running with the
// data tables loaded; this registers the game's services as the program's start-up does (the
// ranking service excepted: the panel's upload reaches a stand-in that records the record and
// answers as an unreachable service does).
void registerGameServices();

struct PlayReport;

struct PlayOptions {
    uint32_t seed = 1;
    // Plan adventure blocks once the adventure has opened: the first at the first chance (she
    // rested enough), later ones now and then.
    bool adventures = true;
    // Walk the street between plans, on about one month in this many (0: never).
    int streetEvery = 4;
    // Enter the first town the adventure map offers, and later ones on about one tap of the
    // map in this many (0: never).
    int townEvery = 4;
    // Game time one driver frame advances. The game's fastest timers (typing, the day ticker)
    // catch up to four runs a frame, so 0.04 s keeps every one of their runs.
    double frameSeconds = 0.04;
    // A play still going after this much game time has failed.
    double gameSecondsLimit = 9000;
    // Looked at before each of the driver's steps with the report so far; true ends the play
    // there (the benchmarks time a screen the play has reached, or the memory by month).
    std::function<bool(const PlayReport&)> watch;
};

struct PlayReport {
    // The calendar when the play stopped.
    int year = 0, month = 0;
    int monthsRun = 0;     // months confirmed
    int linesRead = 0;     // dialogue lines tapped away
    int choices = 0;       // choice buttons, answers and fight buttons tapped
    int festivals = 0;     // quiz, contest and New Year screens met
    int adventuresPlanned = 0;  // adventure blocks planned
    int adventures = 0;    // adventure maps met
    int placesVisited = 0; // taps on the adventure map's places
    int purchases = 0;     // taps on a good's buy or eat button
    int sales = 0;         // taps on a good's sell button at the pawnshop
    int streetWalks = 0;   // months the home's street button was tapped
    int townsOffered = 0;  // map steps at which the adventure map offered a town
    int townsEntered = 0;  // town hubs the adventure map opened
    int hubVisits = 0;     // taps on a street's, the garden's or a town's places and buttons
    int placeTaps = 0;     // taps inside the places, shops and pastimes they opened
    int cures = 0;         // taps on the doctor's treatment
    int illDays = 0;       // the ill-day counter at the end
    long frames = 0;
    double gameSeconds = 0;

    // The ending: "regular", "illness", "debt", "lost", or empty when none was reached.
    std::string ending;
    std::string world, profession, marriage;
    // The record the panel sent to the ranking service.
    std::string endingRecord;
    // The end menu's save and return brought the main menu.
    bool backAtMainMenu = false;

    // What went wrong: "ERROR: " lines, missing dialogue keys, texts, flags or speakers, a
    // stuck screen. Empty for a clean play.
    std::vector<std::string> problems;
    // The screens the days opened, as "year/month/day Class", in order.
    std::vector<std::string> screensMet;
    // What the play tapped or swiped, by node name (a nameless node by its class), and how often.
    std::map<std::string, int> taps;
    // The links still unfilled that the play met (their one log line each).
    std::vector<std::string> unfilledLinks;
};

// Plays one game from a new game to the main menu after its ending.
PlayReport playSixYears(const PlayOptions& options);

// The log lines that tell of a fault in the game or its data.
bool isProblemLine(const std::string& line);

}  // namespace sixyear
