// Declarations of the fixed name lists from which generated players are named.
// Each list is plain data in src/league/names/; only the number of entries and
// their order matter to the draw, so the bounds here are checked against the
// definitions by the compiler.
#pragma once

namespace namepool {

extern const char* const kFirstEN[546];  // men's first names: CAN (English-speaking), USA, GBR
extern const char* const kFirstFC[89];  // men's first names: CAN (French-Canadian)
extern const char* const kFirstWomenEN[97];  // women's first names: CAN (English-speaking), USA, GBR
extern const char* const kFirstWomenFC[49];  // women's first names: CAN (French-Canadian)
extern const char* const kSurNA[1142];  // surnames: CAN (English-speaking), USA
extern const char* const kSurFC[319];  // surnames: CAN (French-Canadian)
extern const char* const kSurUK[79];  // surnames: GBR
extern const char* const kSurCHE[70];  // surnames: SUI
extern const char* const kFirstNORDIC[37];  // men's first names: NOR, DEN
extern const char* const kFirstSWE[47];  // men's first names: SWE
extern const char* const kFirstWomenSWE[48];  // women's first names: SWE
extern const char* const kSurSWE[133];  // surnames: SWE
extern const char* const kFirstFIN[44];  // men's first names: FIN
extern const char* const kFirstWomenFIN[49];  // women's first names: FIN
extern const char* const kSurFIN[85];  // surnames: FIN
extern const char* const kFirstRUS[46];  // men's first names: RUS
extern const char* const kFirstWomenRUS[42];  // women's first names: RUS
extern const char* const kSurRUS[135];  // surnames: RUS
extern const char* const kFirstCZE[41];  // men's first names: CZE
extern const char* const kFirstWomenCZE[43];  // women's first names: CZE
extern const char* const kSurCZE[87];  // surnames: CZE
extern const char* const kSurSVK[60];  // surnames: SVK
extern const char* const kFirstGER[42];  // men's first names: GER
extern const char* const kFirstWomenGER[45];  // women's first names: GER
extern const char* const kSurGER[115];  // surnames: GER
extern const char* const kFirstWomenNOR[40];  // women's first names: NOR
extern const char* const kSurNOR[68];  // surnames: NOR
extern const char* const kFirstWomenDEN[33];  // women's first names: DEN
extern const char* const kSurDEN[68];  // surnames: DEN
extern const char* const kFirstLAT[28];  // men's first names: LAT
extern const char* const kFirstWomenLAT[29];  // women's first names: LAT
extern const char* const kSurLAT[59];  // surnames: LAT
extern const char* const kSurBLR[65];  // surnames: BLR
extern const char* const kSurUKR[71];  // surnames: UKR
extern const char* const kFirstFRA[30];  // men's first names: FRA
extern const char* const kFirstWomenFRA[35];  // women's first names: FRA
extern const char* const kSurFRA[78];  // surnames: FRA
extern const char* const kSurAUT[74];  // surnames: AUT
extern const char* const kFirstJPN[30];  // men's first names: JPN
extern const char* const kFirstWomenJPN[30];  // women's first names: JPN
extern const char* const kSurJPN[62];  // surnames: JPN
extern const char* const kFirstKOR[23];  // men's first names: KOR
extern const char* const kFirstWomenKOR[28];  // women's first names: KOR
extern const char* const kSurKOR[30];  // surnames: KOR
extern const char* const kFirstCHN[29];  // men's first names: CHN
extern const char* const kFirstWomenCHN[26];  // women's first names: CHN
extern const char* const kSurCHN[44];  // surnames: CHN
extern const char* const kFirstMEX[28];  // men's first names: MEX
extern const char* const kFirstWomenMEX[20];  // women's first names: MEX
extern const char* const kSurMEX[50];  // surnames: MEX
extern const char* const kFirstWomenPRK[20];  // women's first names: PRK
extern const char* const kFirstIND[16];  // men's first names: IND
extern const char* const kFirstWomenIND[20];  // women's first names: IND
extern const char* const kSurIND[16];  // surnames: IND
extern const char* const kFirstBRA[16];  // men's first names: BRA
extern const char* const kFirstWomenBRA[20];  // women's first names: BRA
extern const char* const kSurBRA[16];  // surnames: BRA
extern const char* const kFirstEGY[16];  // men's first names: EGY
extern const char* const kFirstWomenEGY[20];  // women's first names: EGY
extern const char* const kSurEGY[16];  // surnames: EGY
extern const char* const kFirstBAN[16];  // men's first names: BAN
extern const char* const kFirstWomenBAN[20];  // women's first names: BAN
extern const char* const kSurBAN[16];  // surnames: BAN
extern const char* const kFirstPAK[16];  // men's first names: PAK
extern const char* const kFirstWomenPAK[20];  // women's first names: PAK
extern const char* const kSurPAK[16];  // surnames: PAK
extern const char* const kFirstTUR[16];  // men's first names: TUR
extern const char* const kFirstWomenTUR[20];  // women's first names: TUR
extern const char* const kSurTUR[16];  // surnames: TUR
extern const char* const kFirstARG[16];  // men's first names: ARG
extern const char* const kFirstWomenARG[20];  // women's first names: ARG
extern const char* const kSurARG[16];  // surnames: ARG
extern const char* const kFirstPHI[16];  // men's first names: PHI
extern const char* const kFirstWomenPHI[20];  // women's first names: PHI
extern const char* const kSurPHI[16];  // surnames: PHI
extern const char* const kFirstNGA[16];  // men's first names: NGR
extern const char* const kFirstWomenNGR[20];  // women's first names: NGR
extern const char* const kSurNGA[16];  // surnames: NGR
extern const char* const kFirstIRN[16];  // men's first names: IRN
extern const char* const kFirstWomenIRN[20];  // women's first names: IRN
extern const char* const kSurIRN[16];  // surnames: IRN
extern const char* const kFirstIRQ[16];  // men's first names: IRQ
extern const char* const kFirstWomenIRQ[20];  // women's first names: IRQ
extern const char* const kSurIRQ[16];  // surnames: IRQ
extern const char* const kFirstKSA[16];  // men's first names: KSA
extern const char* const kFirstWomenKSA[20];  // women's first names: KSA
extern const char* const kSurKSA[15];  // surnames: KSA
extern const char* const kFirstCIV[16];  // men's first names: CIV
extern const char* const kFirstWomenCIV[20];  // women's first names: CIV
extern const char* const kSurCIV[16];  // surnames: CIV
extern const char* const kFirstGHA[16];  // men's first names: GHA
extern const char* const kFirstWomenGHA[20];  // women's first names: GHA
extern const char* const kSurGHA[16];  // surnames: GHA
extern const char* const kFirstAFG[16];  // men's first names: AFG
extern const char* const kFirstWomenAFG[20];  // women's first names: AFG
extern const char* const kSurAFG[16];  // surnames: AFG
extern const char* const kFirstCOL[16];  // men's first names: COL
extern const char* const kFirstWomenCOL[20];  // women's first names: COL
extern const char* const kSurCOL[16];  // surnames: COL
extern const char* const kFirstKEN[16];  // men's first names: KEN
extern const char* const kFirstWomenKEN[20];  // women's first names: KEN
extern const char* const kSurKEN[16];  // surnames: KEN
extern const char* const kFirstVIE[16];  // men's first names: VIE
extern const char* const kFirstWomenVIE[20];  // women's first names: VIE
extern const char* const kSurVIE[16];  // surnames: VIE
extern const char* const kFirstARM[16];  // men's first names: ARM
extern const char* const kFirstWomenARM[20];  // women's first names: ARM
extern const char* const kSurARM[14];  // surnames: ARM
extern const char* const kFirstPOL[16];  // men's first names: POL
extern const char* const kFirstWomenPOL[30];  // women's first names: POL
extern const char* const kSurPOL[14];  // surnames: POL
extern const char* const kFirstITA[16];  // men's first names: ITA
extern const char* const kFirstWomenITA[30];  // women's first names: ITA
extern const char* const kSurITA[16];  // surnames: ITA
extern const char* const kFirstDOM[16];  // men's first names: DOM
extern const char* const kFirstWomenDOM[20];  // women's first names: DOM
extern const char* const kSurDOM[16];  // surnames: DOM
extern const char* const kFirstCHI_N[16];  // men's first names: CHI
extern const char* const kFirstWomenCHI[20];  // women's first names: CHI
extern const char* const kSurCHI[16];  // surnames: CHI
extern const char* const kFirstTHA[16];  // men's first names: THA
extern const char* const kFirstWomenTHA[20];  // women's first names: THA
extern const char* const kSurTHA[14];  // surnames: THA
extern const char* const kFirstTUN[16];  // men's first names: TUN
extern const char* const kFirstWomenTUN[20];  // women's first names: TUN
extern const char* const kSurTUN[16];  // surnames: TUN
extern const char* const kFirstSUD[16];  // men's first names: SUD
extern const char* const kFirstWomenSUD[20];  // women's first names: SUD
extern const char* const kSurSUD[16];  // surnames: SUD
extern const char* const kFirstBUL[16];  // men's first names: BUL
extern const char* const kFirstWomenBUL[26];  // women's first names: BUL
extern const char* const kSurBUL[16];  // surnames: BUL
extern const char* const kFirstMLI[16];  // men's first names: MLI
extern const char* const kFirstWomenMLI[20];  // women's first names: MLI
extern const char* const kSurMLI[16];  // surnames: MLI
extern const char* const kFirstYEM[16];  // men's first names: YEM
extern const char* const kFirstWomenYEM[20];  // women's first names: YEM
extern const char* const kSurYEM[16];  // surnames: YEM
extern const char* const kFirstSEN[16];  // men's first names: SEN
extern const char* const kFirstWomenSEN[20];  // women's first names: SEN
extern const char* const kSurSEN[16];  // surnames: SEN
extern const char* const kFirstZAM[16];  // men's first names: ZAM
extern const char* const kFirstWomenZAM[20];  // women's first names: ZAM
extern const char* const kSurZAM[16];  // surnames: ZAM
extern const char* const kFirstKUW[16];  // men's first names: KUW
extern const char* const kFirstWomenKUW[20];  // women's first names: KUW
extern const char* const kSurKUW[15];  // surnames: KUW
extern const char* const kFirstETH[16];  // men's first names: ETH
extern const char* const kFirstWomenETH[20];  // women's first names: ETH
extern const char* const kSurETH[16];  // surnames: ETH
extern const char* const kFirstMAR[16];  // men's first names: MAR
extern const char* const kFirstWomenMAR[20];  // women's first names: MAR
extern const char* const kSurMAR[16];  // surnames: MAR
extern const char* const kFirstUGA[16];  // men's first names: UGA
extern const char* const kFirstWomenUGA[20];  // women's first names: UGA
extern const char* const kSurUGA[15];  // surnames: UGA
extern const char* const kFirstECU[16];  // men's first names: ECU
extern const char* const kFirstWomenECU[20];  // women's first names: ECU
extern const char* const kSurECU[16];  // surnames: ECU
extern const char* const kFirstESP[16];  // men's first names: ESP
extern const char* const kFirstWomenESP[30];  // women's first names: ESP
extern const char* const kSurESP[16];  // surnames: ESP
extern const char* const kFirstMYA[16];  // men's first names: MYA
extern const char* const kFirstWomenMYA[20];  // women's first names: MYA
extern const char* const kSurMYA[16];  // surnames: MYA
extern const char* const kFirstALG[16];  // men's first names: ALG
extern const char* const kFirstWomenALG[20];  // women's first names: ALG
extern const char* const kSurALG[15];  // surnames: ALG
extern const char* const kFirstTAN[16];  // men's first names: TAN
extern const char* const kFirstWomenTAN[20];  // women's first names: TAN
extern const char* const kSurTAN[16];  // surnames: TAN

}  // namespace namepool
