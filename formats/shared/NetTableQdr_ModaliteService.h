#pragma once
// MODALITESERVICE: service modes, a packed layout of ident, one-byte origin and label.
// The timetabling product's older layouts carry no origin: it comes from the label.
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "model/shared/TableQdr_ModaliteService.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(ModaliteService)

// The origin an old label names ("MI-TMPS" 3, "TMPS PART" 2, "TMPS PLEIN" ("TEMPO PIENO" in country 1) 1), else the
// user's.
model::shared::TypeOrigineCreationModaliteService OrigineCreationModaliteServiceDuLibelle(const String& ALibelle);

// ---- layouts, each old one after the next ----

struct TypeNetModaliteService : liste_personnel::TCourante<model::shared::TypeOrigineCreationModaliteService> {};
struct TypeNetModaliteServiceZKTAvant1600
    : TAvant<TypeNetModaliteService, 56, liste_personnel::TAvant1600<25, &OrigineCreationModaliteServiceDuLibelle>> {};
struct TypeNetModaliteServiceZKTAvant1500
    : TAvant<TypeNetModaliteServiceZKTAvant1600, 32, liste_personnel::TAvant1500> {};

QUORVEL_LISTE_PERSONNEL_CLASSES(ModaliteService, TypeModaliteService)

// The built-in modes, by their labels' keys.
inline constexpr TArticleInitialParTexte<model::shared::TypeOrigineCreationModaliteService>
    kModaliteServicePreExistantes[] = {
        {model::shared::TypeOrigineCreationModaliteService::OCMS_Pre_MiTemps, u"WinModaliteService/DefautMITMPS"},
        {model::shared::TypeOrigineCreationModaliteService::OCMS_Pre_TempsPlein, u"WinModaliteService/DefautTMPSPLEIN"},
        {model::shared::TypeOrigineCreationModaliteService::OCMS_Pre_TempsPartage,
         u"WinModaliteService/DefautTMPSPART"}};
using TGestionnaireArticlesInitiauxModaliteService =
    TGestionnaireArticlesInitiauxParTexte<TXiModaliteService, model::contracts::IServiceModaliteService,
                                          kModaliteServicePreExistantes>;

objectdb::TNetXi* InstancierModaliteService(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
