// The bodies of the discipline tables' test base, compiled once per test
// binary.
#include "model/schoollife/EssaiDiscipline_test.h"

#include <memory>

namespace model::schoollife::essai {

TBaseDiscipline::TBaseDiscipline() : TBasePunitions(TSansConstruire{}) { Construire(); }

void TBaseDiscipline::InstancierTables() {
  TBasePunitions::InstancierTables();
  Acteurs = Ajouter(std::make_unique<model::shared::TXiActeurDossier>());
  Dossiers = Ajouter(std::make_unique<TXiDossier>(Acteurs, Eleves, LieuxDossier, ObjetsDossier, Personnels));
  NaturesSanction = Ajouter(std::make_unique<TXiNatureSanction>(LettresTypes, SMSTypes));
  Sanctions = Ajouter(
      std::make_unique<TXiSanction>(Eleves, LettresTypes, NaturesSanction, ObjetsDossier, Personnels, SMSTypes));
  Elements = Ajouter(std::make_unique<TXiElementDossier>(Absences, Communications, Dispenses, Dossiers, Punitions,
                                                         Retards, Sanctions));
}

void TBaseDiscipline::InstancierInfoParGenre() {
  TBasePunitions::InstancierInfoParGenre();
  using G = TypeGenreElementDossier;
  InfoParGenre().Declarer(G::GE_Absence, Absences);
  InfoParGenre().Declarer(G::GE_Retard, Retards);
  InfoParGenre().Declarer(G::GE_Dispense, Dispenses);
  InfoParGenre().Declarer(G::GE_Punition, Punitions);
  InfoParGenre().Declarer(G::GE_Sanction, Sanctions);
  InfoParGenre().Declarer(G::GE_Communication, Communications);
}

Cardinal TBaseDiscipline::Objet() {
  model::shared::TypeObjetDossier o;
  ObjetsDossier->InitialiserArticle(o);
  o.Libelle = Numerote(u"Objet ");
  return Creer(*ObjetsDossier, o);
}

Cardinal TBaseDiscipline::NatureSanction(TypeGenreSanction AGenre) {
  TypeNatureSanction n;
  NaturesSanction->InitialiserArticle(n);
  n.Libelle = Numerote(u"Nature ");
  n.GenreSanction = AGenre;
  return Creer(*NaturesSanction, n);
}

TypeSanction TBaseDiscipline::Sanction(Cardinal AEleve, Cardinal ANature) {
  TypeSanction s;
  Sanctions->InitialiserArticle(s);
  s.NumeroEleve = AEleve;
  s.NumeroNatureSanction = ANature;
  s.NumeroObjetDossier = Objet();
  return s;
}

TypeDossier TBaseDiscipline::Dossier(Cardinal AEleve, TDateTime ADate) {
  TypeDossier d;
  Dossiers->InitialiserArticle(d);
  d.NumeroEleve = AEleve;
  d.NumeroObjetDossier = Objet();
  d.DateDossier = ADate;
  return d;
}

Cardinal TBaseDiscipline::Punition() {
    return Punition(NaturePunition(Numerote(u"Punition ")), [](TypePunition&) {});
  }

Cardinal TBaseDiscipline::Dispense() {
  TypeDispense d;
  Dispenses->InitialiserArticle(d);
  d.NumeroEleve = Eleve();
  model::shared::TypeMatiere m;
  Matieres->InitialiserArticle(m);
  m.Code = m.Libelle = Numerote(u"M");
  d.NumeroMatiere = Creer(*Matieres, m);
  d.DateDebut = 46300;
  d.DateFin = 46310;
  return Creer(*Dispenses, d);
}

}  // namespace model::schoollife::essai
