#pragma once
// AUTORISATIONPROFESSEUR: teachers' rights profiles. The current layout
// holds the label as a string and the timetabling rights as a byte array,
// so it travels field by field; the origin is stored in 4 bytes. The
// rules select the older layouts of both products, whose readers are in
// NetTableQdr_AutorisationProfesseurAncienne.h. "Profil 1" and "Profil 2"
// are built in.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"

namespace formats::shared {

using model::shared::TypeAutorisationProfesseur;
using model::shared::TXiAutorisationProfesseur;

// Field by field a mode's rights take 108 bytes (the compiler pads the row).
template <>
constexpr Integer LargeurDeclaree<model::shared::TypeAutorisationModeEnseignant>() {
  return 108;
}

struct TypeNetAutorisationProfesseur {
  static constexpr Integer kTailleDeclaree = 247;
  Cardinal Ident = 0;
  Cardinal OrigineCreation = 0;
  String Libelle;
  model::shared::TypeAutorisationBrisquet AutBrisquet;
  model::shared::TypeAutorisationModeEnseignant AutModeEnseignant;
  model::shared::TypeAutorisationModeEnseignant AutInternet;
  std::vector<core::Byte> AutVad;
};
QUORVEL_DECRIRE_RECORD(TypeNetAutorisationProfesseur, Ident, OrigineCreation, Libelle, AutBrisquet, AutModeEnseignant,
                       AutInternet, AutVad)
static_assert(sizeof(model::shared::TypeAutorisationBrisquet) == 15, "the teacher edition's rights are 15 flags");
QUORVEL_TAILLE_DECLAREE(TypeNetAutorisationProfesseur, 247, &TypeNetAutorisationProfesseur::Ident,
                        &TypeNetAutorisationProfesseur::OrigineCreation, &TypeNetAutorisationProfesseur::Libelle,
                        &TypeNetAutorisationProfesseur::AutBrisquet, &TypeNetAutorisationProfesseur::AutModeEnseignant,
                        &TypeNetAutorisationProfesseur::AutInternet, &TypeNetAutorisationProfesseur::AutVad);

class TNetAutorisationProfesseur
    : public TNetXiQdrType<TypeAutorisationProfesseur, TypeNetAutorisationProfesseur> {
  QUORVEL_CLASSE(TNetAutorisationProfesseur, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetAutorisationProfesseur& ANet, TypeAutorisationProfesseur& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeAutorisationProfesseur& AXi, TypeNetAutorisationProfesseur& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

// The default timetabling rights block (72 bytes) of the built-in profiles.
const std::vector<core::Byte>& BlocAutVadParDefaut();
// Built-in profile 1 or 2, as created: initialised by ATable, then origin,
// label, rights and the default block.
TypeAutorisationProfesseur ProfilInitial(TXiAutorisationProfesseur& ATable,
                                         model::shared::TypeOrigineCreationAutorisationProfesseur AOrigine);

class TGestionnaireArticlesInitiauxAutorisationProfesseur : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

const std::vector<TRegleFormatQdr>& ReglesFormatAutorisationProfesseur();
objectdb::TNetXi* InstancierAutorisationProfesseur(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
