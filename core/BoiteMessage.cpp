#include "core/BoiteMessage.h"

#include "platform/ContexteProcessus.h"

#include <cstdio>

#include "core/InterfacesApplication.h"
#include "core/Resultat.h"
#include "platform/Texte.h"

namespace core {

namespace {

using B = TKxBDBouton;

struct Etat {
  TRoutineAfficherBoiteMessage boite;
  TRoutineAfficherMessageAvecDelai delai;
  std::function<Integer()> nombreAffiches;
  std::function<void()> afficherEnAttente;
};

Etat& LEtat() {
  static platform::EtatProcessus<Etat> e("core.BoiteMessage.Routines");
  return *e;
}

const char16_t* NomGenre(TZkTMsgDlgType g) {
  switch (g) {
    case TZkTMsgDlgType::MDTAlerte: return u"Alerte";
    case TZkTMsgDlgType::MDTConfirmation: return u"Confirmation";
    case TZkTMsgDlgType::MDTInformation: return u"Information";
    case TZkTMsgDlgType::MDTAide: return u"Aide";
    case TZkTMsgDlgType::MDTInterne: return u"Interne";
    default: return u"Conseil";
  }
}

// Alerts go to the journals as anomalies, the rest as information.
void Journaliser(const String& message, const String& titre, TZkTMsgDlgType genre, const String& reponse) {
  const String detail = titre.empty() ? message : titre + u" : " + message;
  const String entete = String(u"Message (") + NomGenre(genre) + u")" + reponse;
  if (GetJournauxEvenements()) {
    AjouterEvenementJournaux(u"Messages", genre == TZkTMsgDlgType::MDTAlerte ? kPrioriteAnomalie : kPrioriteInformations,
                             1, detail, entete);
    return;
  }
  std::fprintf(stderr, "%s: %s\n", platform::U8(entete).c_str(), platform::U8(detail).c_str());
}

}  // namespace

TKxBDBoutons BoutonsDepuisBits(Byte bits) {
  static constexpr B kParBit[8] = {B::KxBYes, B::KxBNo, B::KxBCancel, B::KxBFermer,
                                   B::KxBRetry, B::KxBAucun, B::KxBYesToAll, B::KxBNoToAll};
  TKxBDBoutons r;
  for (int bit = 0; bit < 8; ++bit) {
    if (!(bits & (1u << bit))) continue;
    B b = kParBit[bit];
    if (bit == 3 && bits == 12) b = B::KxBOK;
    if (b != B::KxBAucun) r.Inclure(b);
  }
  return r;
}

Integer BoutonEnModalResult(TKxBDBouton b) {
  switch (b) {
    case B::KxBYes: return mrYes;
    case B::KxBYesToAll: return mrYesToAll;
    case B::KxBNo: return mrNo;
    case B::KxBNoToAll: return mrNoToAll;
    case B::KxBCancel: return mrCancel;
    case B::KxBRetry: return mrRetry;
    case B::KxBOK:
    case B::KxBFermer:
    case B::KxBExporter: return mrOk;
    default: return mrNone;
  }
}

String TitreBouton(TKxBDBouton b) {
  static const char16_t* const kTitres[] = {u"",        u"&Oui",      u"Oui pour tous", u"&Non",
                                            u"Non pour tous", u"&Annuler", u"&Valider",     u"&R\u00E9essayer",
                                            u"&Fermer", u"&Cr\u00E9er", u"&Interrompre", u"&Exporter"};
  return kTitres[static_cast<int>(b)];
}

TKxBDBouton BoutonDeFermeture(const TKxBDBoutons& boutons) {
  for (B b : {B::KxBCancel, B::KxBNoToAll, B::KxBNo})
    if (boutons.Contient(b)) return b;
  return B::KxBFermer;
}

TKxBDBoutons BoutonsDuGenre(TZkTMsgDlgType genre, Byte bits) {
  if (genre == TZkTMsgDlgType::MDTAlerte || genre == TZkTMsgDlgType::MDTInformation) return TKxBDBoutons{B::KxBFermer};
  return BoutonsDepuisBits(bits);
}

TRoutineAfficherBoiteMessage& RoutineAfficherBoiteMessage() { return LEtat().boite; }
TRoutineAfficherMessageAvecDelai& RoutineAfficherMessageAvecDelai() { return LEtat().delai; }

Integer AfficherBoiteMessage(bool afficher, const String& message, const String& titre, TZkTMsgDlgType genre,
                             Byte boutons, void* controle, Integer a7, Integer a8, Integer a9, bool deSuite) {
  Etat& e = LEtat();
  if (!e.boite) e.boite = &AfficherBoiteMessageSansEcran;
  // Copied: the routine may replace the variable while it runs.
  const TRoutineAfficherBoiteMessage r = e.boite;
  return r(afficher, message, titre, genre, boutons, controle, a7, a8, a9, deSuite);
}

void AfficherMessageAvecDelai(const String& message, const String& titre, Cardinal delai, TZkTMsgDlgType genre,
                              Byte boutons, Integer a6, bool deSuite) {
  Etat& e = LEtat();
  if (!e.delai) e.delai = &AfficherMessageAvecDelaiSansEcran;
  const TRoutineAfficherMessageAvecDelai r = e.delai;
  r(message, titre, delai, genre, boutons, a6, deSuite);
}

Integer AfficherBoiteMessageSansEcran(bool afficher, const String& message, const String& titre, TZkTMsgDlgType genre,
                                      Byte boutons, void*, Integer, Integer, Integer, bool) {
  if (!afficher)
    return genre == TZkTMsgDlgType::MDTInformation || genre == TZkTMsgDlgType::MDTAide ? mrOk : mrYes;
  const TKxBDBouton b = BoutonDeFermeture(BoutonsDuGenre(genre, boutons));
  Journaliser(message, titre, genre, u" : r\u00E9ponse " + TitreBouton(b));
  return BoutonEnModalResult(b);
}

void AfficherMessageAvecDelaiSansEcran(const String& message, const String& titre, Cardinal, TZkTMsgDlgType genre,
                                       Byte, Integer, bool) {
  Journaliser(message, titre, genre, String());
}

bool MessagesSansEcran() {
  const auto& r = LEtat().boite;
  using Fonction = decltype(&AfficherBoiteMessageSansEcran);
  const Fonction* f = r.target<Fonction>();
  return !r || (f && *f == &AfficherBoiteMessageSansEcran);
}

void ReinitialiserRoutinesMessages() { LEtat() = Etat(); }

Integer NombreMessagesAffiches() {
  const auto& f = LEtat().nombreAffiches;
  return f ? f() : 0;
}

void AfficherLesMessages() {
  // Copied: showing a message may install other hooks.
  const std::function<void()> f = LEtat().afficherEnAttente;
  if (f) f();
}

String ConstruireTexteResultat(const TRef<IResultat>& AResultat) {
  if (!AResultat) return {};
  String texte = AResultat->StrMessage();
  const IResultats descendants = AResultat->Descendants();
  if (descendants.empty()) return texte;
  texte += u"\r\n\r\nD\u00e9tail :\r\n";
  for (const TRef<IResultat>& d : descendants) texte += u"\r\n" + (d ? d->StrMessage() : String());
  return texte;
}

Integer AfficherTexteResultat(const TRef<IResultat>& AResultat, const String& ATitre, bool AIgnorerAnnulation) {
  if (AIgnorerAnnulation && AResultat && AResultat->EstAnnulation()) return mrOk;
  const bool erreur = AResultat && AResultat->EstUneErreur();
  return AfficherBoiteMessage(true, ConstruireTexteResultat(AResultat), ATitre,
                              erreur ? TZkTMsgDlgType::MDTAlerte : TZkTMsgDlgType::MDTInformation, 8, nullptr, 0, 0,
                              0, true);
}

void InstallerCrochetsMessages(std::function<Integer()> ANombre, std::function<void()> AAfficher) {
  LEtat().nombreAffiches = std::move(ANombre);
  LEtat().afficherEnAttente = std::move(AAfficher);
}

}  // namespace core
