#pragma once
// MODALITESERVICE: service modes, a packed layout of ident, one-byte origin and label.
// The timetabling product's older layouts are selected and not read yet.
#include "formats/shared/NetTableQdr_Commun.h"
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

const std::vector<TRegleFormatQdr>& ReglesFormatModaliteService();
objectdb::TNetXi* InstancierModaliteService(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
