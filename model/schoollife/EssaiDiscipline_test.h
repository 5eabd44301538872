#pragma once
// The punishments' test base with the rest of the discipline tables: the
// file actors, the files, the sanctions and their kinds, the file elements,
// and the product base's association of each element genre with its table.
#include <gtest/gtest.h>

#include "model/schoollife/EssaiPunitions_test.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_Sanction.h"

namespace model::schoollife::essai {

class TBaseDiscipline : public TBasePunitions {
 public:
  TBaseDiscipline() : TBasePunitions(TSansConstruire{}) { Construire(); }
  void InstancierTables() override {
    TBasePunitions::InstancierTables();
    Acteurs = Ajouter(std::make_unique<model::shared::TXiActeurDossier>());
    Dossiers = Ajouter(std::make_unique<TXiDossier>(Acteurs, Eleves, LieuxDossier, ObjetsDossier, Personnels));
    NaturesSanction = Ajouter(std::make_unique<TXiNatureSanction>(LettresTypes, SMSTypes));
    Sanctions = Ajouter(
        std::make_unique<TXiSanction>(Eleves, LettresTypes, NaturesSanction, ObjetsDossier, Personnels, SMSTypes));
    Elements = Ajouter(std::make_unique<TXiElementDossier>(Absences, Communications, Dispenses, Dossiers, Punitions,
                                                           Retards, Sanctions));
  }
  void InstancierInfoParGenre() override {
    TBasePunitions::InstancierInfoParGenre();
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
    ObjetsDossier->InitialiserArticle(o);
    o.Libelle = Numerote(u"Objet ");
    return Creer(*ObjetsDossier, o);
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
  // A punishment of a kind of its own.
  using TBasePunitions::Punition;
  Cardinal Punition() {
    return Punition(NaturePunition(Numerote(u"Punition ")), [](TypePunition&) {});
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
  TXiDossier* Dossiers;
  TXiNatureSanction* NaturesSanction;
  TXiSanction* Sanctions;
  TXiElementDossier* Elements;
};

}  // namespace model::schoollife::essai
