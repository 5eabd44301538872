#pragma once
// RESPONSABLE: guardians. The current layout holds the names as strings and
// travels field by field; the references are idents (the two main login
// records required). A row read under command C (a base's reading) is
// marked extracted. The older layouts of both products are selected by the
// rules below and not read yet.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_Responsable.h"

namespace formats::shared {

using model::shared::TypeResponsable;
using model::shared::TXiResponsable;

struct TypeNetResponsable {
  static constexpr Integer kTailleDeclaree = 58;
  Cardinal Ident = 0;
  String Nom;
  String Prenoms;
  Cardinal IdentSituation = 0;
  Cardinal IdentCivilite = 0;
  Cardinal IdentProfession = 0;
  Cardinal IdentSconet = 0;
  bool EstDelegue = false;
  bool DestinataireInfosGenerales = false;
  Cardinal NbEnfantsACharge = 0;
  Cardinal NbEnfantsSecondDegre = 0;
  Cardinal NbEnfantsEtablissement = 0;
  Cardinal IdentAuthentifiant = 0;
  Cardinal IdentAuthentifiantENT = 0;
  Cardinal IdentAuthentifiantCAS = 0;
  Cardinal IdentCoordonnees = 0;
};
QUORVEL_DECRIRE_RECORD(TypeNetResponsable, Ident, Nom, Prenoms, IdentSituation, IdentCivilite, IdentProfession,
                       IdentSconet, EstDelegue, DestinataireInfosGenerales, NbEnfantsACharge, NbEnfantsSecondDegre,
                       NbEnfantsEtablissement, IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS,
                       IdentCoordonnees)
#define QUORVEL_M(c) &TypeNetResponsable::c
QUORVEL_TAILLE_DECLAREE(TypeNetResponsable, 58, QUORVEL_M(Ident), QUORVEL_M(Nom), QUORVEL_M(Prenoms),
                        QUORVEL_M(IdentSituation), QUORVEL_M(IdentCivilite), QUORVEL_M(IdentProfession),
                        QUORVEL_M(IdentSconet), QUORVEL_M(EstDelegue), QUORVEL_M(DestinataireInfosGenerales),
                        QUORVEL_M(NbEnfantsACharge), QUORVEL_M(NbEnfantsSecondDegre),
                        QUORVEL_M(NbEnfantsEtablissement), QUORVEL_M(IdentAuthentifiant),
                        QUORVEL_M(IdentAuthentifiantENT), QUORVEL_M(IdentAuthentifiantCAS),
                        QUORVEL_M(IdentCoordonnees));
#undef QUORVEL_M

class TNetResponsable : public TNetXiQdrType<TypeResponsable, TypeNetResponsable> {
  QUORVEL_CLASSE(TNetResponsable, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetResponsable& ANet, TypeResponsable& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeResponsable& AXi, TypeNetResponsable& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

// The guardians' layout rules, first that holds wins.
const std::vector<TRegleFormatQdr>& ReglesFormatResponsable();
objectdb::TNetXi* InstancierResponsable(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
