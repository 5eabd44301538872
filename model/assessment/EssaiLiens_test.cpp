// The bodies of the links' test base and fixture, compiled once per test
// binary.
#include "model/assessment/EssaiLiens_test.h"

#include <memory>

namespace model::assessment::essai {

TBaseLiens::TBaseLiens() : TBaseServices(TSansConstruire{}) { Construire(); }

void TBaseLiens::InstancierTables() {
  namespace s = model::shared;
  TBaseServices::InstancierTables();
  Bulletins = Ajouter(std::make_unique<TXiBulletin>());
  Mentions = Ajouter(std::make_unique<TXiMention>());
  MetaMatieres = Ajouter(std::make_unique<s::TXiMetaMatiere>(nullptr));
  Disciplines = Ajouter(std::make_unique<s::TXiDiscipline>(nullptr));
  Inspecteurs = Ajouter(std::make_unique<s::TXiInspecteurPedagogique>(nullptr, nullptr, nullptr));
  Etablissements = Ajouter(std::make_unique<s::TXiEtablissement>(nullptr, nullptr, nullptr));
  LV1 = Ajouter(std::make_unique<s::TXiLV1>());
  LiensParente = Ajouter(std::make_unique<s::TXiLienParente>());
  Responsables = Ajouter(std::make_unique<s::TXiResponsable>(nullptr, nullptr, nullptr, nullptr, nullptr));

  PeriodesServices = Ajouter(std::make_unique<TXiRelationPeriodeNotationService>(Periodes, Services));
  PeriodesClasses = Ajouter(std::make_unique<TXiRelationPeriodeNotationClasse>(Bulletins, Classes, Periodes));
  PeriodesEleves = Ajouter(std::make_unique<TXiRelationPeriodeNotationEleve>(Eleves, Mentions, Periodes));
  NiveauxPeriodes = Ajouter(std::make_unique<TXiRelationNiveauPeriodeNotation>(Niveaux, Periodes));
  ElevesResponsables = Ajouter(std::make_unique<TXiRelationEleveResponsable>(Eleves, LiensParente, Responsables));
  ElevesServices = Ajouter(std::make_unique<TXiRelationEleveService>(Eleves, PeriodesServices));
  Telephones = Ajouter(std::make_unique<TXiTelephoneEleve>(Eleves));
  GroupesClasses = Ajouter(std::make_unique<TXiRelationGroupeClasse>(Classes, Groupes));
  InspecteursDisciplines = Ajouter(std::make_unique<TXiRelationInspecteurDiscipline>(Disciplines, Inspecteurs));
  EtablissementsLV1 = Ajouter(std::make_unique<TXiRelationEtablissementLV1>(Etablissements, LV1));
  GroupesEleves = Ajouter(std::make_unique<TXiRelationGroupeEleve>(Eleves, Groupes));
  MatieresEleves = Ajouter(std::make_unique<TXiRelationMatiereEleve>(Eleves, Matieres));
  MetaMatieresEleves = Ajouter(std::make_unique<TXiRelationMetaMatiereEleve>(Eleves, Matieres, MetaMatieres));
  NiveauxMetaMatieres = Ajouter(std::make_unique<TXiRelationNiveauMetaMatiere>(MetaMatieres, Niveaux));
  ProfsMetaMatieres = Ajouter(std::make_unique<TXiRelationProfMetaMatiere>(MetaMatieres, Niveaux, Professeurs));
  ExamensMetaMatieres = Ajouter(std::make_unique<TXiRelationExamenScolaireMetaMatiere>(Examens, MetaMatieres));
  ClassesMEF = Ajouter(std::make_unique<TXiRelationClasseMEF>(Classes, MEF));
}

void TFixtureLiens::SetUp() {
  RemplirLignesDeBase(base);
  if (HasFatalFailure()) return;
  for (const char16_t* nom : {u"Durand", u"Martin", u"Petit"})
    eleve.push_back(CreerAvecDefauts(*base.Eleves, [&](TypeEleve& e) { e.Nom = nom; }));
  for (const char16_t* nom : {u"P1", u"P2", u"P3"}) {
    TypePeriodeNotation p;
    p.Libelle = nom;
    p.Modifiable = true;
    periode.push_back(Creer(*base.Periodes, p));
  }
  for (int i = 0; i < 2; ++i) niveau.push_back(Creer(*base.Niveaux, model::shared::TypeNiveau{}));
  for (int i = 0; i < 3; ++i) metaMatiere.push_back(Creer(*base.MetaMatieres, model::shared::TypeMetaMatiere{}));
  for (int i = 0; i < 2; ++i) examen.push_back(Creer(*base.Examens, model::shared::TypeExamenScolaire{}));
  TypeMention mention;
  mention.Libelle = u"Felicitations";
  this->mention = Creer(*base.Mentions, mention);
  for (const char16_t* nom : {u"Dupont", u"Lefebvre", u"Moreau"})
    responsable.push_back(
        CreerAvecDefauts(*base.Responsables, [&](model::shared::TypeResponsable& r) { r.Nom = nom; }));
  model::shared::TypeLienParente lien;
  lien.LibelleLong = u"Mere";
  lienParente = Creer(*base.LiensParente, lien);
  for (auto* v : {&eleve, &periode, &niveau, &metaMatiere, &examen, &responsable})
    for (Cardinal n : *v) ASSERT_NE(n, 0u);
  ASSERT_NE(this->mention, 0u);
  ASSERT_NE(lienParente, 0u);
}

Cardinal TFixtureLiens::DeclarerBulletinStandard() {
  TypeBulletin b;
  b.Nom = u"Standard";
  const Cardinal n = Creer(*base.Bulletins, b);
  base.Bulletins->SetNumeroStandard(n);
  return n;
}

}  // namespace model::assessment::essai
