#include "core/DialoguesFichiers.h"

#include <cstdio>

#include "core/InterfacesApplication.h"
#include "platform/ContexteProcessus.h"
#include "platform/Commande.h"
#include "platform/Texte.h"

namespace core {

namespace {

std::shared_ptr<IDialoguesFichiers>& Installes() {
  static platform::EtatProcessus<std::shared_ptr<IDialoguesFichiers>> d("core.DialoguesFichiers");
  return *d;
}

const char16_t* NomGenre(TGenreDialogueFichier g) {
  switch (g) {
    case TGenreDialogueFichier::Ouvrir: return u"ouvrir";
    case TGenreDialogueFichier::OuvrirPlusieurs: return u"ouvrir plusieurs";
    case TGenreDialogueFichier::Enregistrer: return u"enregistrer";
    case TGenreDialogueFichier::Repertoire: return u"r\u00E9pertoire";
    default: return u"enregistrer avec param\u00E8tres";
  }
}

void Journaliser(const String& AEntete, const String& ADetail) {
  if (GetJournauxEvenements()) {
    AjouterEvenementJournaux(u"Messages", kPrioriteInformations, 1, ADetail, AEntete);
    return;
  }
  std::fprintf(stderr, "%s: %s\n", platform::U8(AEntete).c_str(), platform::U8(ADetail).c_str());
}

}  // namespace

TReponseFichier TDialoguesFichiersSansEcran::Annuler(TGenreDialogueFichier genre, const TQuestionFichier& q) {
  String detail = q.Titre;
  if (!q.RepertoireInitial.empty()) detail += u" [" + q.RepertoireInitial + u"]";
  if (!q.NomFichier.empty()) detail += u" " + q.NomFichier;
  Journaliser(String(u"Dialogue de fichier (") + NomGenre(genre) + u") : r\u00E9ponse annul\u00E9", detail);
  return {};
}

TReponseFichier TDialoguesFichiersScriptes::Suivante(const TQuestionFichier& q) {
  Questions.push_back(q);
  if (Reponses.empty()) return {};
  TReponseFichier r = std::move(Reponses.front());
  Reponses.pop_front();
  return r;
}

IDialoguesFichiers& DialoguesFichiers() {
  auto& d = Installes();
  if (!d) {
    static TDialoguesFichiersSansEcran sansEcran;
    return sansEcran;
  }
  return *d;
}

void InstallerDialoguesFichiers(std::shared_ptr<IDialoguesFichiers> ADialogues) { Installes() = std::move(ADialogues); }

bool DialoguesFichiersSansEcran() { return !Installes(); }

std::vector<std::string> ArgumentsOuvertureExplorateur(StringView ARepertoire) {
  std::string d = platform::U8(ARepertoire);
  if (d.empty() || d.front() != '/') d = "./" + d;
  return {"xdg-open", d};
}

void OuvertureExplorateur(StringView ARepertoire) {
  if (DialoguesFichiersSansEcran()) {
    Journaliser(u"Ouverture de l'explorateur", String(ARepertoire));
    return;
  }
  if (platform::ExecuterCommande(ArgumentsOuvertureExplorateur(ARepertoire), false) != 0)
    Journaliser(u"Ouverture de l'explorateur impossible", String(ARepertoire));
}

}  // namespace core
