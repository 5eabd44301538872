#pragma once
// MODALITEAFFECTATION: assignment modes, a packed layout of ident, one-byte origin and label.
// The timetabling product's older layouts carry no origin: it comes from the label.
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "model/shared/TableQdr_ModaliteAffectation.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(ModaliteAffectation)

// The origin an old label names ("POSTE DEF" ("POST. DEF." in country 1) 1, "REMPLACEME" 2), else the user's.
model::shared::TypeOrigineCreationModaliteAffectation OrigineCreationModaliteAffectationDuLibelle(
    const String& ALibelle);

// ---- layouts, each old one after the next ----

struct TypeNetModaliteAffectation : liste_personnel::TCourante<model::shared::TypeOrigineCreationModaliteAffectation> {
};
struct TypeNetModaliteAffectationZKTAvant1600
    : TAvant<TypeNetModaliteAffectation, 56,
             liste_personnel::TAvant1600<25, &OrigineCreationModaliteAffectationDuLibelle>> {};
struct TypeNetModaliteAffectationZKTAvant1500
    : TAvant<TypeNetModaliteAffectationZKTAvant1600, 32, liste_personnel::TAvant1500> {};

QUORVEL_LISTE_PERSONNEL_CLASSES(ModaliteAffectation, TypeModaliteAffectation)

// The built-in modes, by their labels' keys.
inline constexpr TArticleInitialParTexte<model::shared::TypeOrigineCreationModaliteAffectation>
    kModaliteAffectationPreExistantes[] = {
        {model::shared::TypeOrigineCreationModaliteAffectation::OCMA_Pre_PosteDefinitif,
         u"WinModaliteAffectation/POSTEDEF"},
        {model::shared::TypeOrigineCreationModaliteAffectation::OCMA_Pre_Remplacement,
         u"WinModaliteAffectation/REMPLACEME"}};
using TGestionnaireArticlesInitiauxModaliteAffectation =
    TGestionnaireArticlesInitiauxParTexte<TXiModaliteAffectation, model::contracts::IServiceModaliteAffectation,
                                          kModaliteAffectationPreExistantes>;

objectdb::TNetXi* InstancierModaliteAffectation(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
