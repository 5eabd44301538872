#pragma once
// AUTORISATIONPERSONNEL: staff rights profiles, one packed layout (label,
// then the desktop and web rights blocks), a field list
// (NetXiQdrDisposition.h). "Profil 1" is built in.
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_AutorisationPersonnel.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(AutorisationPersonnel)

namespace autorisation_personnel {
QUORVEL_CHAMPS_NET(Ident, Libelle, Autorisations)
}  // namespace autorisation_personnel

// 90 bytes: ident, the label (30) at 4, the desktop and web blocks of 12
// flags each at 66.
struct TypeNetAutorisationPersonnel
    : TDispositionNet<90, autorisation_personnel::Ident<Cardinal>,
                      autorisation_personnel::Libelle<core::TypeChaineCourte30>,
                      autorisation_personnel::Autorisations<model::shared::TypeModeAutorisationPersonnel>> {};
QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetAutorisationPersonnel, TypeAutorisationPersonnel, TypeNetAutorisationPersonnel)

inline constexpr const char16_t* kLibelleProfil1 = u"Profil 1";

// "Profil 1" by label, else created unless searching only; its number (0
// when none) marked built in and kept as the table's NumeroProfil1.
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxAutorisationPersonnel,
                                       TGestionnaireArticlesInitiauxMarvix, PreExistants)

objectdb::TNetXi* InstancierAutorisationPersonnel(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
