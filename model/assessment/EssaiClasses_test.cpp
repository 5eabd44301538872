// The bodies of the students' and classes' test base, compiled once per
// test binary.
#include "model/assessment/EssaiClasses_test.h"

#include <memory>

namespace model::assessment::essai {

TBaseClassesEleves::TBaseClassesEleves() : TBaseXi(0), Annee(&Grille) {
  Contact.Initialiser();
  Notation.Initialiser();
  Ressources.Initialiser();
  Construire();
}

TBaseClassesEleves::~TBaseClassesEleves() = default;

void TBaseClassesEleves::InstancierTables() {
  namespace s = model::shared;
  DossiersMedicaux = Ajouter(std::make_unique<s::TXiDossierMedical>());
  Etablissements = Ajouter(std::make_unique<s::TXiEtablissement>(nullptr, nullptr, nullptr));
  Examens = Ajouter(std::make_unique<s::TXiExamenScolaire>());
  Lieux = Ajouter(std::make_unique<TXiLieuEssai>());
  Niveaux = Ajouter(std::make_unique<s::TXiNiveau>());
  MEF = Ajouter(std::make_unique<s::TXiMEF>(nullptr, Niveaux, &Previsionnel));
  Motifs = Ajouter(std::make_unique<s::TXiMotifDeSortie>());
  Pays = Ajouter(std::make_unique<s::TXiPays>());
  Provenances = Ajouter(std::make_unique<s::TXiProvenance>());
  Regimes = Ajouter(std::make_unique<s::TXiRegimeEleve>());
  Statuts = Ajouter(std::make_unique<s::TXiStatutEleve>());
  Professeurs = Ajouter(std::make_unique<s::TXiProfesseur>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                           nullptr, nullptr, nullptr, &Ressources));
  Filieres = Ajouter(std::make_unique<TXiFiliere>());
  Maquettes = Ajouter(std::make_unique<TXiMaquetteReleve>());
  Classes = Ajouter(std::make_unique<TXiClasse>(&Annee, &Notation, Examens, Filieres, Maquettes, Niveaux, Professeurs));
  Groupes = Ajouter(std::make_unique<TXiGroupe>(&Notation));
  Eleves = Ajouter(std::make_unique<TXiEleve>(&Contact, DossiersMedicaux, Etablissements, Examens, Lieux, MEF, Motifs,
                                              Pays, Provenances, Regimes, Statuts));
  Relations = Ajouter(std::make_unique<TXiRelationClasseEleve>(Classes, Eleves));
}

}  // namespace model::assessment::essai
