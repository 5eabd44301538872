// The bodies of the internships' test base, compiled once per test binary.
#include "model/schoollife/EssaiStages_test.h"

#include <memory>

namespace model::schoollife::essai {

TBaseStages::TBaseStages() : TBasePunitions(TSansConstruire{}) { Construire(); }

void TBaseStages::InstancierTables() {
  TBasePunitions::InstancierTables();
  namespace s = model::shared;
  Civilites = Ajouter(std::make_unique<s::TXiCivilite>());
  Pays = Ajouter(std::make_unique<s::TXiPays>());
  Domaines = Ajouter(std::make_unique<s::TXiDomaineProfessionnel>());
  Fonctions = Ajouter(std::make_unique<s::TXiFonctionEntreprise>());
  Sujets = Ajouter(std::make_unique<s::TXiSujetDeStage>());
  Entreprises = Ajouter(std::make_unique<TXiEntreprise>(Civilites, Domaines, Fonctions, Pays));
  MaitresDeStage = Ajouter(std::make_unique<TXiMaitreDeStage>(Civilites, Entreprises, Fonctions));
  Secteurs = Ajouter(std::make_unique<TXiSecteurDActivite>());
  TypesDeStage = Ajouter(std::make_unique<TXiTypeDeStage>());
  Sessions = Ajouter(std::make_unique<TXiSessionDeStage>(TypesDeStage));
  SessionsClasses = Ajouter(std::make_unique<TXiRelationSessionDeStageClasse>(Classes, Sessions));
  Offres = Ajouter(std::make_unique<TXiOffreDeStage>(Entreprises, Sujets, TypesDeStage));
  Stages = Ajouter(std::make_unique<TXiStage>(Eleves, Entreprises, Offres, Sessions, Sujets));
  StagesMaitres = Ajouter(std::make_unique<TXiRelationStageMaitreDeStage>(MaitresDeStage, Stages));
  StagesProfesseurs = Ajouter(std::make_unique<TXiRelationStageProfesseur>(Professeurs, Stages));
  Suivis = Ajouter(
      std::make_unique<TXiSuiviStage>(LettresTypes, LieuxDossier, MaitresDeStage, ObjetsDossier, SMSTypes, Stages));
}

Cardinal TBaseStages::Entreprise(const String& ARaisonSociale) {
  return CreerAvecDefauts(*Entreprises, [&](TypeEntreprise& e) { e.RaisonSociale = ARaisonSociale; });
}

Cardinal TBaseStages::MaitreDeStage(Cardinal AEntreprise, const String& ANom, const String& APrenoms) {
  return CreerAvecDefauts(*MaitresDeStage, [&](TypeMaitreDeStage& m) {
    m.NumeroEntreprise = AEntreprise;
    m.Nom = ANom;
    m.Prenoms = APrenoms;
  });
}

Cardinal TBaseStages::TypeDeStage(const String& ALibelle) {
  return CreerAvecDefauts(*TypesDeStage, [&](TypeTypeDeStage& t) { t.Libelle = ALibelle; });
}

Cardinal TBaseStages::Session(Cardinal AType, const String& ALibelle) {
  return CreerAvecDefauts(*Sessions, [&](TypeSessionDeStage& s) {
    s.NumeroTypeDeStage = AType;
    s.Libelle = ALibelle;
  });
}

Cardinal TBaseStages::Sujet(const String& ALibelle) {
  model::shared::TypeSujetDeStage s;
  s.Libelle = ALibelle;
  return Creer(*Sujets, s);
}

void TBaseStages::PreparerStages() {
  if (SessionParDefaut) return;
  SessionParDefaut = Session(TypeDeStage(u"Stage d'observation"), u"Février");
  SujetParDefaut = Sujet(u"Accueil");
}

}  // namespace model::schoollife::essai
