#pragma once
// FONCTIONPERSONNEL: staff functions, one packed layout (ident, one-byte
// origin, name of 30, kind). Five are built in, one per origin.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_FonctionPersonnel.h"

namespace formats::shared {

using model::shared::TypeFonctionPersonnel;
using model::shared::TXiFonctionPersonnel;

#pragma pack(push, 1)
struct TypeNetFonctionPersonnel {
  static constexpr Integer kTailleBrute = 68;
  Cardinal Ident = 0;
  model::shared::TypeOrigineCreationFonctionPersonnel OrigineCreation{};
  TChaineCourteStockee<30> Nom;
  model::shared::TypeGenreFonctionPersonnel GenreFonction{};
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetFonctionPersonnel);
QUORVEL_CHAMP_BRUT(TypeNetFonctionPersonnel, Nom, 5);
QUORVEL_CHAMP_BRUT(TypeNetFonctionPersonnel, GenreFonction, 67);
QUORVEL_DECRIRE_RECORD(TypeNetFonctionPersonnel, Ident, OrigineCreation, Nom, GenreFonction)

class TNetFonctionPersonnel : public TNetXiQdrType<TypeFonctionPersonnel, TypeNetFonctionPersonnel> {
  QUORVEL_CLASSE(TNetFonctionPersonnel, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetFonctionPersonnel& ANet, TypeFonctionPersonnel& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeFonctionPersonnel& AXi, TypeNetFonctionPersonnel& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

class TGestionnaireArticlesInitiauxFonctionPersonnel : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  // Origins 1 to 5: by origin, else by name, else the whole row created
  // unless searching only; each number (0 included) marked built in.
  void GererArticlesPreExistants(bool AChercherSeulement) override;

 protected:
  virtual void MarquerPreExistant(TXiFonctionPersonnel& ATable, Cardinal ANumero);
};

objectdb::TNetXi* InstancierFonctionPersonnel(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
