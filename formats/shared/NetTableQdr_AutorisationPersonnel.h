#pragma once
// AUTORISATIONPERSONNEL: staff rights profiles, one packed layout (label,
// then the desktop and web rights blocks). "Profil 1" is built in.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_AutorisationPersonnel.h"

namespace formats::shared {

using model::shared::TypeAutorisationPersonnel;
using model::shared::TXiAutorisationPersonnel;

#pragma pack(push, 1)
struct TypeNetAutorisationPersonnel {
  static constexpr Integer kTailleBrute = 90;
  Cardinal Ident = 0;
  core::TypeChaineCourte30 Libelle;
  model::shared::TypeModeAutorisationPersonnel Autorisations{};
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetAutorisationPersonnel);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationPersonnel, Libelle, 4);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationPersonnel, Autorisations, 66);
static_assert(sizeof(model::shared::TypeRubriqueAutorisation) == 12, "a rights block is 12 flags");
QUORVEL_DECRIRE_RECORD(TypeNetAutorisationPersonnel, Ident, Libelle, Autorisations)

class TNetAutorisationPersonnel : public TNetXiQdrType<TypeAutorisationPersonnel, TypeNetAutorisationPersonnel> {
  QUORVEL_CLASSE(TNetAutorisationPersonnel, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetAutorisationPersonnel& ANet, TypeAutorisationPersonnel& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeAutorisationPersonnel& AXi, TypeNetAutorisationPersonnel& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

inline constexpr const char16_t* kLibelleProfil1 = u"Profil 1";

class TGestionnaireArticlesInitiauxAutorisationPersonnel : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  // "Profil 1" by label, else created unless searching only; its number (0
  // when none) marked built in and kept as the table's NumeroProfil1.
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

objectdb::TNetXi* InstancierAutorisationPersonnel(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
