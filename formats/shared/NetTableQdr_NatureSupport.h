#pragma once
// Stored natures of teaching posts, with the read-only layouts of the
// timetabling product's older bases (before 14.0.99.0 and before 16.0.0.0,
// on four numbers), which carry no origin: it comes from the label.
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "model/shared/TableQdr_NatureSupport.h"

namespace formats::shared {

using model::shared::TypeNatureSupport;
using model::shared::TypeOrigineCreationNatureSupport;

// The origin an old label stands for: "BMP", "CH", "PEPS", "SNB", case
// ignored; any other label is a user's.
TypeOrigineCreationNatureSupport OrigineNatureSupportDeLibelle(const String& ALibelle);

// ---- layouts, each old one after the next ----

struct TypeNetNatureSupport : liste_personnel::TCourante<core::Byte> {};
struct TypeNetNatureSupportZKTAvant1600
    : TAvant<TypeNetNatureSupport, 56, liste_personnel::TAvant1600<25, &OrigineNatureSupportDeLibelle>> {};
struct TypeNetNatureSupportZKTAvant1500 : TAvant<TypeNetNatureSupportZKTAvant1600, 32, liste_personnel::TAvant1500> {};

QUORVEL_LISTE_PERSONNEL_CLASSES(NatureSupport, TypeNatureSupport)

// The four built-in natures ("WinNatureSupport/CH", "/PEPS", "/BMP",
// "/SNB"): by origin, else by label, else created unless searching; one
// found by label or created takes its origin, also in a search.
inline constexpr TArticleInitialParTexte<TypeOrigineCreationNatureSupport> kNaturesSupportPreExistantes[] = {
    {TypeOrigineCreationNatureSupport::OCNS_Pre_CH, u"WinNatureSupport/CH"},
    {TypeOrigineCreationNatureSupport::OCNS_Pre_PEPS, u"WinNatureSupport/PEPS"},
    {TypeOrigineCreationNatureSupport::OCNS_Pre_BMP, u"WinNatureSupport/BMP"},
    {TypeOrigineCreationNatureSupport::OCNS_Pre_SNB, u"WinNatureSupport/SNB"}};
using TGestionnaireArticlesInitiauxNatureSupport =
    TGestionnaireArticlesInitiauxParTexte<model::shared::TXiNatureSupport, model::contracts::IServiceNatureSupport,
                                          kNaturesSupportPreExistantes>;

QUORVEL_TABLES_SELON(NatureSupport)

}  // namespace formats::shared
