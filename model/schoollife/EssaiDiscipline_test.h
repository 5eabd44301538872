#pragma once
// The followed absences' test base with the discipline tables: the file
// actors, places and objects, the files, the punishments and their kinds,
// the sanctions and their kinds, the file elements, and the product base's
// association of each element genre with its table.
#include <gtest/gtest.h>

#include "model/schoollife/EssaiAbsencesSuivies_test.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_Sanction.h"

namespace model::schoollife::essai {

class TBaseDiscipline : public TBaseAbsencesSuivies {
 public:
  TBaseDiscipline() : TBaseAbsencesSuivies(TSansConstruire{}) { Construire(); }
  void InstancierTables() override {
    namespace s = model::shared;
    TBaseAbsencesSuivies::InstancierTables();
    Acteurs = Ajouter(std::make_unique<s::TXiActeurDossier>());
    Lieux = Ajouter(std::make_unique<s::TXiLieuDossier>());
    Objets = Ajouter(std::make_unique<s::TXiObjetDossier>());
    Dossiers = Ajouter(std::make_unique<TXiDossier>(Acteurs, Eleves, Lieux, Objets, Personnels));
    NaturesPunition = Ajouter(std::make_unique<TXiNaturePunition>(LettresTypes, SMSTypes));
    Punitions = Ajouter(std::make_unique<TXiPunition>(Eleves, LettresTypes, Matieres, NaturesPunition, Objets,
                                                      Personnels, Professeurs, SMSTypes));
    NaturesSanction = Ajouter(std::make_unique<TXiNatureSanction>(LettresTypes, SMSTypes));
    Sanctions = Ajouter(
        std::make_unique<TXiSanction>(Eleves, LettresTypes, NaturesSanction, Objets, Personnels, SMSTypes));
    Elements = Ajouter(std::make_unique<TXiElementDossier>(Absences, Communications, Dispenses, Dossiers, Punitions,
                                                           Retards, Sanctions));
  }
  void InstancierInfoParGenre() override {
    TBaseAbsencesSuivies::InstancierInfoParGenre();
    using G = TypeGenreElementDossier;
    InfoParGenre().Declarer(G::GE_Absence, Absences);
    InfoParGenre().Declarer(G::GE_Retard, Retards);
    InfoParGenre().Declarer(G::GE_Dispense, Dispenses);
    InfoParGenre().Declarer(G::GE_Punition, Punitions);
    InfoParGenre().Declarer(G::GE_Sanction, Sanctions);
    InfoParGenre().Declarer(G::GE_Communication, Communications);
  }

  // Rows of their own labels.
  Cardinal Objet() {
    model::shared::TypeObjetDossier o;
    Objets->InitialiserArticle(o);
    o.Libelle = Numerote(u"Objet ");
    return Creer(*Objets, o);
  }
  Cardinal NatureSanction(TypeGenreSanction AGenre = TypeGenreSanction::GS_Avertissement) {
    TypeNatureSanction n;
    NaturesSanction->InitialiserArticle(n);
    n.Libelle = Numerote(u"Nature ");
    n.GenreSanction = AGenre;
    return Creer(*NaturesSanction, n);
  }
  // A sanction of that student and kind, for a motive of its own.
  TypeSanction Sanction(Cardinal AEleve, Cardinal ANature) {
    TypeSanction s;
    Sanctions->InitialiserArticle(s);
    s.NumeroEleve = AEleve;
    s.NumeroNatureSanction = ANature;
    s.NumeroObjetDossier = Objet();
    return s;
  }
  // A file of that student on that date, for an object of its own.
  TypeDossier Dossier(Cardinal AEleve, TDateTime ADate) {
    TypeDossier d;
    Dossiers->InitialiserArticle(d);
    d.NumeroEleve = AEleve;
    d.NumeroObjetDossier = Objet();
    d.DateDossier = ADate;
    return d;
  }
  Cardinal Punition() {
    TypePunition p;
    Punitions->InitialiserArticle(p);
    return Creer(*Punitions, p);
  }
  Cardinal Dispense() {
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

  model::shared::TXiActeurDossier* Acteurs;
  model::shared::TXiLieuDossier* Lieux;
  model::shared::TXiObjetDossier* Objets;
  TXiDossier* Dossiers;
  TXiNaturePunition* NaturesPunition;
  TXiPunition* Punitions;
  TXiNatureSanction* NaturesSanction;
  TXiSanction* Sanctions;
  TXiElementDossier* Elements;
};

}  // namespace model::schoollife::essai
