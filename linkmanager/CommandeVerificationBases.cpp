#include "linkmanager/CommandeVerificationBases.h"

#include <unistd.h>

#include "basefiles/InstanciateurBaseServeurHttp.h"
#include "core/FormateurBinaire.h"
#include "objectdb/Interlocuteurs.h"
#include "platform/BoucleEvenements.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"

namespace linkmanager {

namespace fs = std::filesystem;
using core::Integer;
using core::String;
using core::TRef;

namespace {

TEnvironnementVerificationBases& Environnement() {
  static TEnvironnementVerificationBases e;
  return e;
}

TRef<core::IResultat> Erreur(const String& AMessage) {
  return TRef<core::IResultat>(static_cast<core::IResultat*>(core::CreerRef<core::TErreur>(AMessage).Get()));
}

std::string NomHoteSysteme() {
  char h[256] = {};
  if (::gethostname(h, sizeof h - 1) != 0) return {};
  return h;
}

std::optional<Integer> IdentClientInterlocuteur() {
  if (auto* i = dynamic_cast<objectdb::TInterlocuteurServeur*>(objectdb::InterlocuteurServeur()))
    return i->IdentConnexion();
  return std::nullopt;
}

using TCommandeDetenue = std::unique_ptr<serverlink::TCommandeEnregistrerBaseClientEtServeur, core::TLibereur>;

TCommandeDetenue NouvelleCommande(const String& ARepertoire, Integer ARang, const String& ASuffixe) {
  TCommandeDetenue c(core::Creer<serverlink::TCommandeEnregistrerBaseClientEtServeur>(ARepertoire, ARang, nullptr,
                                                                                      ASuffixe));
  c->SetTemporaire(false);
  return c;
}

// The server's answer to the command, or the failure raised on the way.
TRef<core::IResultat> ExecuterSurServeur(serverlink::TCommandeEnregistrerBaseClientEtServeur& ACommande) {
  try {
    return ACommande.Executer();
  } catch (const std::exception& x) {
    return Erreur(platform::U16(x.what()));
  }
}

// The rank a compaction borrows: the base closed, the rank released and the
// remembered current rank back however the steps end.
struct TRangTemporaire {
  TRangTemporaire() : Ancien(app::GetListeNetBases().RangCourant) {}
  ~TRangTemporaire() {
    auto& liste = app::GetListeNetBases();
    if (Rang >= 0) {
      if (liste.NetBaseChargee(Rang)) liste.GetNetBase(Rang)->FermerBase();
      liste.FreeNetBase(Rang);
    }
    liste.RangCourant = Ancien;
  }
  TRangTemporaire(const TRangTemporaire&) = delete;
  TRangTemporaire& operator=(const TRangTemporaire&) = delete;
  Integer Ancien;
  Integer Rang = -1;
};

}  // namespace

void InstallerVerificationBases(TEnvironnementVerificationBases AEnvironnement) {
  Environnement() = std::move(AEnvironnement);
  serverlink::InstallerTraitementsVerificationBases({&TraiterDemandeEnregistrement, &TraiterCommandeEnregistrement});
}

void DesinstallerVerificationBases() {
  serverlink::InstallerTraitementsVerificationBases({});
  Environnement() = {};
}

String IdentitePoste() {
  const auto& e = Environnement();
  String poste = platform::U16(e.NomHote ? e.NomHote() : NomHoteSysteme());
  const auto ident = e.IdentClient ? e.IdentClient() : IdentClientInterlocuteur();
  if (ident) poste += u"_" + platform::U16(std::to_string(*ident));
  return poste;
}

TRef<core::IResultat> TraiterCommandeEnregistrement(serverlink::TCommandeEnregistrerBaseClientEtServeur& c) {
  auto& liste = app::GetListeNetBases();
  if (c.FRangBase < 0 || !liste.NetBaseChargee(c.FRangBase))
    return Erreur(core::FormaterMessage(u"Aucune base ouverte au rang %d", {core::Int64(c.FRangBase)}));
  return serverlink::EnregistrerBaseDansFichier(*liste.GetNetBase(c.FRangBase), Environnement().RacineSauvegardes,
                                                c.FRepertoireSauvegarde, IdentitePoste(), c.FSuffixe);
}

TRef<core::IResultat> TraiterDemandeEnregistrement(serverlink::TOrdreDemanderEnregistrementBaseClientEtServeur& d) {
  // The server's copy is asked synchronously, and the link reads the answer
  // only once the order received is done: the saves run from the loop.
  platform::BouclePrincipale().Poster([repertoire = d.FRepertoireSauvegarde, compactage = d.FCompactageFichier] {
    try {
      core::IgnorerResultat(EnregistrerCopies(repertoire, compactage),
                            u"the request has no result; each side's failure is its command's answer");
    } catch (const std::exception&) {
      // A failed compaction has closed its temporary base and given the rank back; nothing waits for it.
    }
  });
  return {};
}

TRef<core::IResultat> EnregistrerCopieServeur(const String& ARepertoire) {
  TCommandeDetenue c = NouvelleCommande(ARepertoire, 0, u"MEMOIRE");
  return ExecuterSurServeur(*c);
}

TRef<core::IResultat> EnregistrerCopies(const String& ARepertoire, bool ACompactage) {
  struct {
    String FRepertoireSauvegarde;
    bool FCompactageFichier;
  } d{ARepertoire, ACompactage};
  TRef<core::IResultat> resultat;
  {
    TCommandeDetenue c = NouvelleCommande(d.FRepertoireSauvegarde, 0, u"MEMOIRE");
    // The server saves its copy, then this program saves its own, whatever
    // the server answered.
    const TRef<core::IResultat> serveur = ExecuterSurServeur(*c);
    resultat = c->Executer(objectdb::TComportementLocal::Classe());
    if (!resultat) resultat = serveur;
  }
  if (!d.FCompactageFichier) return resultat;

  auto& liste = app::GetListeNetBases();
  if (!liste.NetBaseChargee(0)) throw objectdb::EExceptionNet(u"Aucune base ouverte au rang 0");
  objectdb::TNetBase& principale = *liste.GetNetBase(0);
  std::unique_ptr<core::TBinaryFormatterWithSize, core::TLibereur> f(
      core::Creer<core::TBinaryFormatterWithSize>(core::TEncodage::Utf8, true, nullptr, false));
  core::IgnorerResultat(principale.EcrireBase(f.get()), u"the warnings of a whole write are not the save's result");
  f->Stream()->SetPosition(0);

  TRangTemporaire temporaire;
  TRef<app::TCustomInstanciateurBase> instanciateur = Environnement().Instanciateur;
  if (!instanciateur) instanciateur = core::CreerRef<basefiles::TInstanciateurBaseServeurHttp>();
  temporaire.Rang = liste.RangLibre();
  objectdb::TNetBase* copie = liste.GetNetBase(temporaire.Rang, instanciateur.Get());
  if (!copie) throw objectdb::EExceptionNet(u"Impossible de créer la base temporaire");
  liste.RangCourant = temporaire.Rang;
  copie->SetNomBase(principale.NomBase());
  core::IgnorerResultat(copie->LireBaseDepuisStream(f.get()), u"a read that fails raises");
  TCommandeDetenue c = NouvelleCommande(d.FRepertoireSauvegarde, temporaire.Rang, u"FICHIER");
  TRef<core::IResultat> r = c->Executer(objectdb::TComportementLocal::Classe());
  return resultat ? resultat : r;
}

}  // namespace linkmanager
