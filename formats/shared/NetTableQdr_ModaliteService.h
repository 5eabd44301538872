#pragma once
// MODALITESERVICE: service modes, a packed layout of ident, one-byte origin and label.
// The timetabling product's older layouts carry no origin: it comes from the label.
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "model/shared/TableQdr_ModaliteService.h"

namespace formats::shared {

using model::shared::TypeModaliteService;
using model::shared::TXiModaliteService;

#pragma pack(push, 1)
struct TypeNetModaliteService {
  static constexpr Integer kTailleBrute = 57;
  Cardinal Ident = 0;
  decltype(TypeModaliteService::OrigineCreation) OrigineCreation{};
  TChaineCourteStockee<25> Libelle;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetModaliteService);
QUORVEL_CHAMP_BRUT(TypeNetModaliteService, OrigineCreation, 4);
QUORVEL_CHAMP_BRUT(TypeNetModaliteService, Libelle, 5);
QUORVEL_DECRIRE_RECORD(TypeNetModaliteService, Ident, OrigineCreation, Libelle)

class TNetModaliteService : public TNetListeAvecOrigineQdr<TypeModaliteService, TypeNetModaliteService> {
  QUORVEL_CLASSE(TNetModaliteService, TNetXiQdr)

 public:
  using TNetListeAvecOrigineQdr::TNetListeAvecOrigineQdr;
};

class TGestionnaireArticlesInitiauxModaliteService : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

// ---- older layouts (read only) ----

using TypeNetModaliteServiceZKTAvant1500 = TypeNetListePersonnelZKTAvant1500;
using TypeNetModaliteServiceZKTAvant1600 = TypeNetListePersonnelZKTAvant1600;

// The origin an old label names ("MI-TMPS" 3, "TMPS PART" 2, "TMPS PLEIN" ("TEMPO PIENO" in country 1) 1), else the user's.
model::shared::TypeOrigineCreationModaliteService OrigineCreationModaliteServiceDuLibelle(const String& ALibelle);

QUORVEL_LISTE_PERSONNEL_ANCIENNE(TNetModaliteServiceZKTAvant1500, TypeModaliteService, TypeNetModaliteServiceZKTAvant1500, OrigineCreationModaliteServiceDuLibelle)
QUORVEL_LISTE_PERSONNEL_ANCIENNE(TNetModaliteServiceZKTAvant1600, TypeModaliteService, TypeNetModaliteServiceZKTAvant1600, OrigineCreationModaliteServiceDuLibelle)

const std::vector<TRegleFormatQdr>& ReglesFormatModaliteService();
objectdb::TNetXi* InstancierModaliteService(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
