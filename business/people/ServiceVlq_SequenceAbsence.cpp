#include "business/people/ServiceVlq_SequenceAbsence.h"

#include <algorithm>
#include <cmath>

#include "business/assessment/VlqHeures.h"
#include "business/assessment/VlqJoursOuvres.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/params/Type_DemiJournee.h"
#include "model/schoollife/TableVlq_SequenceAbsence.h"
#include "platform/Horloge.h"

namespace business::people {

namespace {

namespace mc = model::contracts;
namespace sl = model::schoollife;
using mc::IServiceSequenceAbsence;
using sl::TypeSequenceAbsence;

sl::TXiSequenceAbsence* Sequences() {
  TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  return b ? b->XiSequenceAbsence() : nullptr;
}

// Each sequence of the kind, in start order.
template <class F>
void ParcourirGenre(TypeGenreSequence AGenre, F&& AVisiter) {
  sl::TXiSequenceAbsence* t = Sequences();
  if (!t) return;
  TypeSequenceAbsence cle, ligne;
  cle.GenreSequence = AGenre;
  ParcourirAvecCurseur(t->IndexParGenreSequenceEtHeureDebutSequence(), cle, 1, ligne, [&](Cardinal) {
    AVisiter(ligne);
    return false;
  });
}

TDateTime DureeDuGenre(TypeGenreSequence AGenre) {
  TDateTime total = 0, finMax = 0;
  ParcourirGenre(AGenre, [&](const TypeSequenceAbsence& s) {
    if (s.HeureDebutSequence >= finMax) {
      total += s.HeureFinSequence - s.HeureDebutSequence;
    } else if (s.HeureFinSequence > finMax) {
      total += s.HeureFinSequence - finMax;
    }
    finMax = std::max(finMax, s.HeureFinSequence);
  });
  return total;
}

TDateTime DebutDuPremier(TypeGenreSequence AGenre) {
  TDateTime debut = 0;
  bool premier = true;
  ParcourirGenre(AGenre, [&](const TypeSequenceAbsence& s) {
    if (premier) debut = s.HeureDebutSequence;
    premier = false;
  });
  return debut;
}

TDateTime FinDuDernier(TypeGenreSequence AGenre) {
  TDateTime fin = 0;
  ParcourirGenre(AGenre, [&](const TypeSequenceAbsence& s) { fin = s.HeureFinSequence; });
  return fin;
}

String DeuxChiffres(int AValeur) {
  return String(1, static_cast<char16_t>(u'0' + AValeur / 10 % 10)) + static_cast<char16_t>(u'0' + AValeur % 10);
}

}  // namespace

bool CreerSequenceAbsenceEtAcceder(const String& ACodeSeq, const String& AChaineHeureD, const String& AChaineHeureF,
                                   TypeGenreSequence AGenre) {
  TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  return b && b->XiSequenceAbsence() &&
         mc::EnveloppeCreation<IServiceSequenceAbsence>(
             b->ListeProxies(), *b->XiSequenceAbsence(), [&](IServiceSequenceAbsence& s, Cardinal& ACree) {
               return s.Creer(ACodeSeq, AChaineHeureD, AChaineHeureF, static_cast<mc::TypeGenreSequence>(AGenre),
                              ACree);
             });
}

bool SupprimerToutesSequencesAbsence() {
  return mc::EnveloppeBooleenne<IServiceSequenceAbsence>(ProxiesBaseCourante(), [](IServiceSequenceAbsence& s) {
    return s.SupprimerToutes(objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  });
}

TDateTime DureeSequencesMatin() { return DureeDuGenre(TypeGenreSequence::SeqMatin); }
TDateTime DureeSequencesSoir() { return DureeDuGenre(TypeGenreSequence::SeqSoir); }

// The morning kind comes first in the index, so its first row is the
// index's first when there is one.
TDateTime HeureDebutMatin() { return DebutDuPremier(TypeGenreSequence::SeqMatin); }
TDateTime HeureFinMatin() { return FinDuDernier(TypeGenreSequence::SeqMatin); }
TDateTime HeureDebutSoir() { return DebutDuPremier(TypeGenreSequence::SeqSoir); }
TDateTime HeureFinSoir() { return FinDuDernier(TypeGenreSequence::SeqSoir); }

TypeGenreSequence GenreSequenceDeLHeure(bool ADebut, TDateTime AHeure) {
  sl::TXiSequenceAbsence* t = Sequences();
  if (!t) return TypeGenreSequence::SeqMatin;
  int h = 0, m = 0, s = 0, ms = 0;
  platform::DecoderHeure(AHeure, h, m, s, ms);
  TypeSequenceAbsence cle;
  const String texte = DeuxChiffres(h) + u":" + DeuxChiffres(m);
  auto* index = ADebut ? t->IndexParChaineHeureDebut() : t->IndexParChaineHeureFin();
  (ADebut ? cle.ChaineHeureDebut : cle.ChaineHeureFin) = texte;
  const Cardinal nombre = index->Count();
  if (nombre == 0) return TypeGenreSequence::SeqMatin;
  const Cardinal rang = std::min(index->RangArticle(&cle, 0, 1), nombre);
  return t->Lire(index->NumeroDuRang(rang))->GenreSequence;
}

bool DemiJourneeTravailleeALaDate(bool AApresMidi, TDateTime ADate) {
  using model::params::TypeDemiJournee;
  return business::assessment::EstJourOuvre(true, ADate) &&
         business::assessment::EstDemiJourneeOuvree(AApresMidi ? TypeDemiJournee::ApresMidi : TypeDemiJournee::Matin,
                                                     false, ADate);
}

String HeureLibelleEnChaineHeure(const String& ALibelle) {
  String libelle = ALibelle;
  business::assessment::NormaliserLibelleHeure(libelle);
  if (libelle.size() >= 3) libelle[2] = u':';
  return libelle + u":00";
}

}  // namespace business::people
