#pragma once
// FONCTIONPROF: teachers' functions, a packed layout of ident, one-byte origin and label.
// The timetabling product's older layouts carry no origin: it comes from the label.
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "model/shared/TableQdr_FonctionProf.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(FonctionProf)

// The origin an old label names ("ENSEIGNT" 1 to "ASSIST ETR" 6), else the user's.
model::shared::TypeOrigineCreationFonctionProf OrigineCreationFonctionProfDuLibelle(const String& ALibelle);

// ---- layouts, each old one after the next ----

struct TypeNetFonctionProf : liste_personnel::TCourante<model::shared::TypeOrigineCreationFonctionProf> {};
struct TypeNetFonctionProfZKTAvant1600
    : TAvant<TypeNetFonctionProf, 56, liste_personnel::TAvant1600<25, &OrigineCreationFonctionProfDuLibelle>> {};
struct TypeNetFonctionProfZKTAvant1500 : TAvant<TypeNetFonctionProfZKTAvant1600, 32, liste_personnel::TAvant1500> {};

QUORVEL_LISTE_PERSONNEL_CLASSES(FonctionProf, TypeFonctionProf)

using TGestionnaireFonctionsProfMarques = TGestionnaireArticlesMarques<TXiFonctionProf>;
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxFonctionProf, TGestionnaireFonctionsProfMarques,
                                       PreExistants)

objectdb::TNetXi* InstancierFonctionProf(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
