#pragma once
// INSPECTEURPEDAGOGIQUE: pedagogical inspectors, one layout, names as
// strings (field by field). Registered only in the two products' bases.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"

namespace formats::shared {

using model::shared::TypeInspecteurPedagogique;
using model::shared::TXiInspecteurPedagogique;

struct TypeNetInspecteurPedagogique {
  static constexpr Integer kTailleDeclaree = 28;
  Cardinal Ident = 0;
  Cardinal IdentCivilite = 0;
  String Nom;
  String Prenom;
  Cardinal IdentAuthentifiant = 0;
  Cardinal IdentAuthentifiantCAS = 0;
  Cardinal IdentCoordonnees = 0;
};
QUORVEL_DECRIRE_RECORD(TypeNetInspecteurPedagogique, Ident, IdentCivilite, Nom, Prenom, IdentAuthentifiant,
                       IdentAuthentifiantCAS, IdentCoordonnees)
QUORVEL_TAILLE_DECLAREE(TypeNetInspecteurPedagogique, 28, &TypeNetInspecteurPedagogique::Ident,
                        &TypeNetInspecteurPedagogique::IdentCivilite, &TypeNetInspecteurPedagogique::Nom,
                        &TypeNetInspecteurPedagogique::Prenom, &TypeNetInspecteurPedagogique::IdentAuthentifiant,
                        &TypeNetInspecteurPedagogique::IdentAuthentifiantCAS,
                        &TypeNetInspecteurPedagogique::IdentCoordonnees);

class TNetInspecteurPedagogique : public TNetXiQdrType<TypeInspecteurPedagogique, TypeNetInspecteurPedagogique> {
  QUORVEL_CLASSE(TNetInspecteurPedagogique, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetInspecteurPedagogique& ANet, TypeInspecteurPedagogique& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeInspecteurPedagogique& AXi, TypeNetInspecteurPedagogique& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

objectdb::TNetXi* InstancierInspecteurPedagogique(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
