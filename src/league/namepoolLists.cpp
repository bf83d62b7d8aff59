// Which name lists each nation draws from, in nation order.
#include <array>

#include "league/namepool.h"
#include "league/names/nameLists.h"

namespace namepool {
namespace {

// Nations that share lists point at the same arrays (SVK takes the Czech
// given names, SUI and AUT the German ones, NOR and DEN one Nordic men's
// list, BLR and UKR the Russian given names, PRK the Korean men's names and
// surnames).
constinit const std::array<NameLists, kNationalityCount> kNationLists = {{
    {NameList{kFirstEN}, NameList{kFirstWomenEN}, NameList{kSurNA}},  // CAN
    {NameList{kFirstEN}, NameList{kFirstWomenEN}, NameList{kSurNA}},  // USA
    {NameList{kFirstSWE}, NameList{kFirstWomenSWE}, NameList{kSurSWE}},  // SWE
    {NameList{kFirstFIN}, NameList{kFirstWomenFIN}, NameList{kSurFIN}},  // FIN
    {NameList{kFirstRUS}, NameList{kFirstWomenRUS}, NameList{kSurRUS}},  // RUS
    {NameList{kFirstCZE}, NameList{kFirstWomenCZE}, NameList{kSurCZE}},  // CZE
    {NameList{kFirstCZE}, NameList{kFirstWomenCZE}, NameList{kSurSVK}},  // SVK
    {NameList{kFirstGER}, NameList{kFirstWomenGER}, NameList{kSurGER}},  // GER
    {NameList{kFirstGER}, NameList{kFirstWomenGER}, NameList{kSurCHE}},  // SUI
    {NameList{kFirstNORDIC}, NameList{kFirstWomenNOR}, NameList{kSurNOR}},  // NOR
    {NameList{kFirstNORDIC}, NameList{kFirstWomenDEN}, NameList{kSurDEN}},  // DEN
    {NameList{kFirstLAT}, NameList{kFirstWomenLAT}, NameList{kSurLAT}},  // LAT
    {NameList{kFirstRUS}, NameList{kFirstWomenRUS}, NameList{kSurBLR}},  // BLR
    {NameList{kFirstRUS}, NameList{kFirstWomenRUS}, NameList{kSurUKR}},  // UKR
    {NameList{kFirstFRA}, NameList{kFirstWomenFRA}, NameList{kSurFRA}},  // FRA
    {NameList{kFirstGER}, NameList{kFirstWomenGER}, NameList{kSurAUT}},  // AUT
    {NameList{kFirstEN}, NameList{kFirstWomenEN}, NameList{kSurUK}},  // GBR
    {NameList{kFirstJPN}, NameList{kFirstWomenJPN}, NameList{kSurJPN}},  // JPN
    {NameList{kFirstKOR}, NameList{kFirstWomenKOR}, NameList{kSurKOR}},  // KOR
    {NameList{kFirstCHN}, NameList{kFirstWomenCHN}, NameList{kSurCHN}},  // CHN
    {NameList{kFirstMEX}, NameList{kFirstWomenMEX}, NameList{kSurMEX}},  // MEX
    {NameList{kFirstIND}, NameList{kFirstWomenIND}, NameList{kSurIND}},  // IND
    {NameList{kFirstBRA}, NameList{kFirstWomenBRA}, NameList{kSurBRA}},  // BRA
    {NameList{kFirstEGY}, NameList{kFirstWomenEGY}, NameList{kSurEGY}},  // EGY
    {NameList{kFirstBAN}, NameList{kFirstWomenBAN}, NameList{kSurBAN}},  // BAN
    {NameList{kFirstPAK}, NameList{kFirstWomenPAK}, NameList{kSurPAK}},  // PAK
    {NameList{kFirstTUR}, NameList{kFirstWomenTUR}, NameList{kSurTUR}},  // TUR
    {NameList{kFirstARG}, NameList{kFirstWomenARG}, NameList{kSurARG}},  // ARG
    {NameList{kFirstPHI}, NameList{kFirstWomenPHI}, NameList{kSurPHI}},  // PHI
    {NameList{kFirstNGA}, NameList{kFirstWomenNGR}, NameList{kSurNGA}},  // NGR
    {NameList{kFirstIRN}, NameList{kFirstWomenIRN}, NameList{kSurIRN}},  // IRN
    {NameList{kFirstIRQ}, NameList{kFirstWomenIRQ}, NameList{kSurIRQ}},  // IRQ
    {NameList{kFirstKSA}, NameList{kFirstWomenKSA}, NameList{kSurKSA}},  // KSA
    {NameList{kFirstCIV}, NameList{kFirstWomenCIV}, NameList{kSurCIV}},  // CIV
    {NameList{kFirstGHA}, NameList{kFirstWomenGHA}, NameList{kSurGHA}},  // GHA
    {NameList{kFirstAFG}, NameList{kFirstWomenAFG}, NameList{kSurAFG}},  // AFG
    {NameList{kFirstCOL}, NameList{kFirstWomenCOL}, NameList{kSurCOL}},  // COL
    {NameList{kFirstKEN}, NameList{kFirstWomenKEN}, NameList{kSurKEN}},  // KEN
    {NameList{kFirstVIE}, NameList{kFirstWomenVIE}, NameList{kSurVIE}},  // VIE
    {NameList{kFirstARM}, NameList{kFirstWomenARM}, NameList{kSurARM}},  // ARM
    {NameList{kFirstPOL}, NameList{kFirstWomenPOL}, NameList{kSurPOL}},  // POL
    {NameList{kFirstITA}, NameList{kFirstWomenITA}, NameList{kSurITA}},  // ITA
    {NameList{kFirstDOM}, NameList{kFirstWomenDOM}, NameList{kSurDOM}},  // DOM
    {NameList{kFirstCHI_N}, NameList{kFirstWomenCHI}, NameList{kSurCHI}},  // CHI
    {NameList{kFirstTHA}, NameList{kFirstWomenTHA}, NameList{kSurTHA}},  // THA
    {NameList{kFirstTUN}, NameList{kFirstWomenTUN}, NameList{kSurTUN}},  // TUN
    {NameList{kFirstSUD}, NameList{kFirstWomenSUD}, NameList{kSurSUD}},  // SUD
    {NameList{kFirstBUL}, NameList{kFirstWomenBUL}, NameList{kSurBUL}},  // BUL
    {NameList{kFirstMLI}, NameList{kFirstWomenMLI}, NameList{kSurMLI}},  // MLI
    {NameList{kFirstYEM}, NameList{kFirstWomenYEM}, NameList{kSurYEM}},  // YEM
    {NameList{kFirstSEN}, NameList{kFirstWomenSEN}, NameList{kSurSEN}},  // SEN
    {NameList{kFirstZAM}, NameList{kFirstWomenZAM}, NameList{kSurZAM}},  // ZAM
    {NameList{kFirstKUW}, NameList{kFirstWomenKUW}, NameList{kSurKUW}},  // KUW
    {NameList{kFirstETH}, NameList{kFirstWomenETH}, NameList{kSurETH}},  // ETH
    {NameList{kFirstMAR}, NameList{kFirstWomenMAR}, NameList{kSurMAR}},  // MAR
    {NameList{kFirstUGA}, NameList{kFirstWomenUGA}, NameList{kSurUGA}},  // UGA
    {NameList{kFirstECU}, NameList{kFirstWomenECU}, NameList{kSurECU}},  // ECU
    {NameList{kFirstESP}, NameList{kFirstWomenESP}, NameList{kSurESP}},  // ESP
    {NameList{kFirstMYA}, NameList{kFirstWomenMYA}, NameList{kSurMYA}},  // MYA
    {NameList{kFirstALG}, NameList{kFirstWomenALG}, NameList{kSurALG}},  // ALG
    {NameList{kFirstTAN}, NameList{kFirstWomenTAN}, NameList{kSurTAN}},  // TAN
    {NameList{kFirstKOR}, NameList{kFirstWomenPRK}, NameList{kSurKOR}},  // PRK
}};

constinit const NameLists kFrenchCanadian{NameList{kFirstFC}, NameList{kFirstWomenFC}, NameList{kSurFC}};

}  // namespace

NameLists ListsFor(Nationality nation, bool french) {
    if (nation == Nationality::CAN && french) return kFrenchCanadian;
    const int index = static_cast<int>(nation);
    if (index < 0 || index >= kNationalityCount) return kNationLists[0];
    return kNationLists[static_cast<std::size_t>(index)];
}

}  // namespace namepool
