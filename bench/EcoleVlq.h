#pragma once
// The school the assessment benchmarks share: 1 500 students in 60 classes
// (one in ten changes class in January), 120 groups of 25 (classes 2p and
// 2p+1 share groups 4p..4p+3, each student in two of them), over the year
// [kDebut, kFin]. The rows are also kept as lists, for the std::multimap
// references the benchmarks compare with.
#include <cstdlib>
#include <memory>
#include <vector>

#include "business/assessment/BaseVlqCourante.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/params/ParametresVLQ_Notation.h"

namespace bench_vlq {

using core::Cardinal;
using core::TDateTime;
namespace a = model::assessment;

inline constexpr Cardinal kEleves = 1500, kClasses = 60, kGroupes = 120;
inline constexpr TDateTime kDebut = 46266, kFin = kDebut + 300, kChangement = kDebut + 130;

inline Cardinal ClasseDe(Cardinal AEleve) { return 1 + (AEleve - 1) % kClasses; }

// A student's names, numbers and logins drawn from his code AK and number AI:
// distinct codes keep every unique index of the students apart.
inline void RemplirIdentiteEleve(a::TypeEleve& x, const core::String& AK, Cardinal AI) {
  x.Nom = AK;
  x.Prenom = AK;
  x.NumEleveGEP = AI;
  x.IdentSconet = AI;
  x.NumeroNational = AK;
  x.Login = core::ChaineVersLoginCrypte(AK);
  x.LoginENT = core::ChaineVersLoginCrypte(AK + u"E");
  x.LoginCAS = core::ChaineVersLoginCrypte(AK + u"C");
}

struct TEcoleVlq {
  model::params::TParametresNotation Notation;
  std::unique_ptr<a::TXiEleve> Eleves;
  std::unique_ptr<a::TXiClasse> Classes;
  std::unique_ptr<a::TXiGroupe> Groupes;
  std::unique_ptr<a::TXiRelationClasseEleve> RelationsClasseEleve;
  std::unique_ptr<a::TXiRelationGroupeEleve> RelationsGroupeEleve;
  std::vector<a::TypeRelationClasseEleve> LignesClasses;
  std::vector<a::TypeRelationGroupeEleve> LignesGroupes;

  void Peupler() {
    Notation.Initialiser();
    Eleves = std::make_unique<a::TXiEleve>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr);
    Classes = std::make_unique<a::TXiClasse>(nullptr, &Notation, nullptr, nullptr, nullptr, nullptr, nullptr);
    Groupes = std::make_unique<a::TXiGroupe>(&Notation);
    RelationsClasseEleve = std::make_unique<a::TXiRelationClasseEleve>(Classes.get(), Eleves.get());
    RelationsGroupeEleve = std::make_unique<a::TXiRelationGroupeEleve>(Eleves.get(), Groupes.get());
    for (Cardinal i = 1; i <= kEleves; ++i) {
      // Unique on every unique index: names, numbers and logins.
      const core::String k = core::String(u"E") + core::String(1, char16_t(u'A' + i % 26)) +
                             char16_t(u'A' + i / 26 % 26) + char16_t(u'A' + i / 676);
      a::TypeEleve x;
      x.Ident = i;
      RemplirIdentiteEleve(x, k, i);
      if (Eleves->CreerArticle(x) != i) std::abort();
    }
    for (Cardinal c = 1; c <= kClasses; ++c) {
      a::TypeClasse x;
      x.Ident = c;
      x.Nom = u"C" + core::String(1, char16_t(u'A' + c / 26)) + char16_t(u'A' + c % 26);
      Classes->CreerArticle(x);
    }
    for (Cardinal g = 1; g <= kGroupes; ++g) {
      a::TypeGroupe x;
      x.Ident = g;
      x.Nom = u"G" + core::String(1, char16_t(u'A' + g / 26)) + char16_t(u'A' + g % 26);
      Groupes->CreerArticle(x);
    }
    for (Cardinal i = 1; i <= kEleves; ++i) {
      const Cardinal c = ClasseDe(i);
      if (i % 10 == 0) {
        Classe(i, c, kDebut, kChangement - 1);
        Classe(i, c % kClasses + 1, kChangement, kFin);
      } else {
        Classe(i, c, kDebut, kFin);
      }
      const Cardinal paire = (c - 1) / 2, k = (i - 1) / kClasses;
      for (Cardinal g : {4 * paire + 1 + k % 2, 4 * paire + 3 + (k / 2) % 2}) {
        a::TypeRelationGroupeEleve m;
        m.Ident = RelationsGroupeEleve->GetIdentValide();
        m.NumeroGroupe = g;
        m.NumeroEleve = i;
        m.DateDebut = kDebut;
        m.DateFin = kFin;
        RelationsGroupeEleve->CreerArticle(m);
        LignesGroupes.push_back(m);
      }
    }
  }

  // The school's tables in a view of the current base.
  void Remplir(business::assessment::TBaseVlq& AVue) const {
    AVue.Eleves = Eleves.get();
    AVue.Classes = Classes.get();
    AVue.Groupes = Groupes.get();
    AVue.RelationsClasseEleve = RelationsClasseEleve.get();
    AVue.RelationsGroupeEleve = RelationsGroupeEleve.get();
  }

 private:
  void Classe(Cardinal AEleve, Cardinal AClasse, TDateTime ADe, TDateTime AA) {
    a::TypeRelationClasseEleve m;
    m.Ident = RelationsClasseEleve->GetIdentValide();
    m.NumeroClasse = AClasse;
    m.NumeroEleve = AEleve;
    m.DateDebut = ADe;
    m.DateFin = AA;
    RelationsClasseEleve->CreerArticle(m);
    LignesClasses.push_back(m);
  }
};

}  // namespace bench_vlq
