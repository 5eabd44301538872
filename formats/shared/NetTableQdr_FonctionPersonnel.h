#pragma once
// FONCTIONPERSONNEL: staff functions, one packed layout (ident, one-byte
// origin, name of 30, kind), a field list (NetXiQdrDisposition.h). Five
// are built in, one per origin.
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "model/shared/TableQdr_FonctionPersonnel.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(FonctionPersonnel)

namespace fonction_personnel {
QUORVEL_CHAMPS_NET(Ident, OrigineCreation, Nom, GenreFonction)
}  // namespace fonction_personnel

// 68 bytes: ident, origin at 4, the name (30) at 5, the kind at 67.
struct TypeNetFonctionPersonnel
    : TDispositionNet<68, fonction_personnel::Ident<Cardinal>,
                      fonction_personnel::OrigineCreation<model::shared::TypeOrigineCreationFonctionPersonnel>,
                      fonction_personnel::Nom<TChaineCourteStockee<30>>,
                      fonction_personnel::GenreFonction<model::shared::TypeGenreFonctionPersonnel>> {};
QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetFonctionPersonnel, TypeFonctionPersonnel, TypeNetFonctionPersonnel)

// Origins 1 to 5: by origin, else by name, else the whole row created
// unless searching only; each number (0 included) marked built in.
using TGestionnaireFonctionsPersonnelMarques = TGestionnaireArticlesMarques<TXiFonctionPersonnel>;
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxFonctionPersonnel,
                                       TGestionnaireFonctionsPersonnelMarques, PreExistants)

objectdb::TNetXi* InstancierFonctionPersonnel(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
