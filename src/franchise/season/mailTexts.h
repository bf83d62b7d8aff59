// The wording of one mail from one move, loan request or letter: the
// players' letters, the one-line summary of a move, the mail a move of the
// user's club gives, the loan request mail, and the short form of a name.
// Pure text builders; nothing here changes the franchise.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "franchise/market/tradeTexts.h"
#include "franchise/season/mailLine.h"
#include "franchise/transaction.h"

struct IncomingLoan;

// Describes a transaction's contract (years and salary, say); may be empty.
using ContractTextFn = std::function<std::string(const Transaction& transaction)>;

// The letters of a player who arrives and of one who leaves, by key modulo 3.
inline constexpr const char* kThanks[3] = {
    "THANK YOU FOR THE CHANCE. I WILL GIVE YOU EVERYTHING.",
    "I AM GLAD TO BE HERE. LET US WIN SOMETHING TOGETHER.",
    "THIS IS A GREAT FIT. I CANNOT WAIT TO GET STARTED.",
};
inline constexpr const char* kGoodbyes[3] = {
    "THANK YOU FOR EVERYTHING. I WILL REMEMBER THIS CLUB.",
    "IT HAS BEEN AN HONOUR. GOOD LUCK THIS SEASON.",
    "I WISH THE TEAM ALL THE BEST. THANKS FOR THE MEMORIES.",
};

// "A. Berg" from "Anna Berg": the first code point, ". " and everything
// after the first blank. A name without a blank, or that starts with one,
// comes back unchanged.
std::string AbbrevFirstName(const std::string& name);

// "NAME: " and the player's thanks (arriving) or goodbye.
std::string MailLetter(bool arriving, const Transaction& transaction);

// "NAME (POS): FROM CLUB TO TO CLUB", and two blanks and the contract text
// when the callable gives one.
std::string MailPlayerLine(const Transaction& transaction, const ClubNameFn& clubName,
                           const ContractTextFn& contract);

// Fills the headline and items of `out` for a move that touches the user's
// club and returns true; false (and `out` untouched) for any other move.
// Day, season and summary flag are left to the caller.
bool ClubMoveMail(const Transaction& transaction, const std::string& userClub, const ClubNameFn& clubName,
                  const ContractTextFn& contract, MailLine& out, bool graduated);

// The mail of a computer club's request to borrow one of the user's players;
// an empty player name reads "A PLAYER".
MailLine LoanRequestMail(const IncomingLoan& request, int32_t seasonYear, const ClubNameFn& clubName,
                         const std::string& playerName);
