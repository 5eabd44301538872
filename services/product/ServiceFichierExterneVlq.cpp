#include "services/product/ServiceFichierExterneVlq.h"

#include "core/DictionnaireExtensions.h"
#include "core/InterfacesApplication.h"
#include "platform/ClientIcap.h"
#include "platform/Normalisation.h"
#include "platform/Texte.h"

namespace services::product {

namespace {

using N = TypeNatureResultatSse;

std::string Ascii(const String& ATexte) {
  const std::u16string a = platform::VersAsciiUnPourUn(ATexte);
  return std::string(a.begin(), a.end());
}

String DepuisAscii(std::string_view AOctets) {
  String r;
  r.reserve(AOctets.size());
  for (unsigned char c : AOctets) r.push_back(c < 0x80 ? char16_t(c) : u'?');
  return r;
}

// The file-name part of a stored path: after its last backslash or colon.
String NomFichierDe(const String& ACheminRelatif) {
  const size_t p = ACheminRelatif.find_last_of(u"\\:");
  return p == String::npos ? ACheminRelatif : ACheminRelatif.substr(p + 1);
}

}  // namespace

String TypeParametresSse::GetAdresseIp() const {
  return core::FormaterMessage(u"%d.%d.%d.%d", {core::Int64(FAdresseIpServeur[0]), core::Int64(FAdresseIpServeur[1]),
                                                core::Int64(FAdresseIpServeur[2]), core::Int64(FAdresseIpServeur[3])});
}

String TypeParametresSse::GetPort() const { return core::FormaterMessage(u"%d", {core::Int64(FPortIpServeur)}); }

String TypeParametresSse::GetHote() const {
  return FPortIpServeur == 1344 ? GetAdresseIp() : GetAdresseIp() + u":" + GetPort();
}

String TypeParametresSse::GetLibelleServeur() const {
  const String hote = GetHote();
  if (FNomServeur.empty()) return hote;
  if (FNomServeur.find(hote) != String::npos) return FNomServeur;
  return FNomServeur + u" (" + hote + u")";
}

String TResultatSse::GetMessage() {
  switch (FNature) {
    case N::sseInfecte:
      return core::FormaterMessage(u"Le fichier \"%s\" est infect\u00E9 par le virus \"%s\".", {FNomFichier, FNomInfection});
    case N::sseEchecConnexion:
      return core::FormaterMessage(u"La connexion au serveur Symantec Scan Engine %s a \u00E9chou\u00E9 (%d).",
                                   {FServeurSse, core::Int64(FCodeEchec)});
    case N::sseEchecEnvoi:
      return core::FormaterMessage(
          u"Les donn\u00E9es n'ont pas pu \u00EAtre envoy\u00E9es au serveur Symantec Scan Engine %s (%d).",
          {FServeurSse, core::Int64(FCodeEchec)});
    case N::sseEchecReception:
      return core::FormaterMessage(
          u"Le serveur Symantec Scan Engine %s n'a pas r\u00E9pondu ou la r\u00E9ponse est incompl\u00E8te (%d).",
          {FServeurSse, core::Int64(FCodeEchec)});
    case N::sseEchecAnalyseReponse:
      return core::FormaterMessage(u"Le serveur Symantec Scan Engine %s a r\u00E9pondu ceci :\r\n%s",
                                   {FServeurSse, FReponseServeur});
  }
  return {};
}

bool TResultatSse::GetEstAnnulation() {
  return FNature == N::sseEchecConnexion || FNature == N::sseEchecEnvoi || FNature == N::sseEchecReception;
}

void TResultatSse::SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) {
  core::TResultat::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(FServeurSse);
  AFormatter->WriteString(FNomFichier);
  AFormatter->WriteInteger(static_cast<core::Integer>(FNature));
  AFormatter->WriteInteger(FCodeEchec);
  AFormatter->WriteString(FNomInfection);
  AFormatter->WriteString(FReponseServeur);
}

void TResultatSse::DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) {
  core::TResultat::DeserialiserTout(AFormatter, AFormat);
  core::Integer nature = 0;
  AFormatter->ReadString(FServeurSse);
  AFormatter->ReadString(FNomFichier);
  AFormatter->ReadInteger(nature);
  FNature = static_cast<N>(nature);
  AFormatter->ReadInteger(FCodeEchec);
  AFormatter->ReadString(FNomInfection);
  AFormatter->ReadString(FReponseServeur);
}

bool TResultatSse::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IResultatSse>(this, AIID, AObjet) || core::TResultat::GetInterfacePropre(AIID, AObjet);
}

namespace {
// Known from start-up, so that a scan result can cross the wire.
const bool gDeclare = (core::TObjetSerialisable::Declarer<TResultatSse>(), true);
}  // namespace

std::string NomRequeteSse(const String& ANomFichier) {
  std::string nom = Ascii(ANomFichier);
  if (nom.empty()) return "/";
  for (char& c : nom)
    if (c == ' ') c = '_';
  return nom;
}

void AnalyserFichierServeurSse(const std::vector<uint8_t>& AContenu, const String& ANomFichier,
                               const TypeParametresSse& AParametres, TRef<IResultatSse>& AResultat) {
  AResultat = nullptr;
  if (!AParametres.FInterrogerServeur) return;
  const std::string message = platform::MessageIcap(Ascii(AParametres.GetHote()), Ascii(AParametres.FTypeDeClient),
                                                    NomRequeteSse(ANomFichier), AContenu.data(), AContenu.size());
  auto r = core::CreerRef<TResultatSse>();
  r->SetServeurSse(AParametres.GetLibelleServeur());
  r->SetNomFichier(ANomFichier);
  platform::TDestinationIcap destination;
  std::copy(AParametres.FAdresseIpServeur.begin(), AParametres.FAdresseIpServeur.end(), destination.AdresseIPv4.begin());
  destination.Port = AParametres.FPortIpServeur;
  destination.CheminSocketLocale = platform::U8(AParametres.FCheminSocketLocale);
  // The answer has the room the message's buffer had beyond the message.
  const platform::TReponseIcap reponse = platform::EchangerIcap(destination, message, message.size() + 1000);
  switch (reponse.Issue) {
    case platform::TIssueIcap::EchecConnexion:
      r->SetNature(N::sseEchecConnexion);
      r->SetCodeEchec(reponse.CodeErreur);
      break;
    case platform::TIssueIcap::EchecEnvoi:
      r->SetNature(N::sseEchecEnvoi);
      r->SetCodeEchec(reponse.CodeErreur);
      break;
    case platform::TIssueIcap::EchecReception:
      r->SetNature(N::sseEchecReception);
      r->SetCodeEchec(reponse.CodeErreur);
      break;
    case platform::TIssueIcap::Reponse: {
      const std::string_view entete = platform::EnteteReponseIcap(reponse.Octets);
      r->SetReponseServeur(DepuisAscii(entete));
      if (entete.starts_with("ICAP/1.0 204 ")) return;  // clean
      if (entete.starts_with("ICAP/1.0 200 ")) {
        r->SetNature(N::sseInfecte);
        if (const size_t p = entete.find("Threat="); p != std::string_view::npos) {
          const std::string_view suite = entete.substr(p + 7);
          const size_t fin = suite.find(';');
          r->SetNomInfection(fin == std::string_view::npos ? String() : DepuisAscii(suite.substr(0, fin)));
        }
      } else {
        r->SetNature(N::sseEchecAnalyseReponse);
      }
      break;
    }
  }
  AResultat = TRef<IResultatSse>(r.Get());
}

void TServiceFichierExterneVlq::AnalyserAntiVirus(const String& ACheminRelatif, core::TStream* AStream) {
  const auto parametres = core::TSingletonDictionnaireExtensions::GetExtension<IParametresSse>(IParametresSse::IID);
  if (!parametres || !AStream) return;
  const int64_t position = AStream->Position();
  struct TRemettre {
    core::TStream& S;
    int64_t P;
    ~TRemettre() { S.SetPosition(P); }
  } remettre{*AStream, position};
  const int64_t taille = AStream->GetSize();
  if (taille <= 0) return;  // an empty content is never sent
  TypeParametresSse p;
  parametres->LireParametresSse(p);
  if (!p.FInterrogerServeur) return;
  std::vector<uint8_t> contenu(static_cast<size_t>(taille));
  AStream->SetPosition(0);
  AStream->ReadBuffer(contenu.data(), taille);
  TRef<IResultatSse> resultat;
  AnalyserFichierServeurSse(contenu, NomFichierDe(ACheminRelatif), p, resultat);
  if (!resultat) return;
  const bool echec = resultat->GetEstAnnulation();
  core::AjouterEvenementJournaux(u"AntiVirus", echec ? core::kPrioriteAnomalie : core::kPrioriteAvertissement, 0,
                                 resultat->GetMessage(),
                                 echec ? u"\u00C9chec de l'analyse anti-virus" : u"Fichier infect\u00E9");
  // Never accepted unscanned: a scan that could not run refuses the file too.
  resultat->DeclencherException();
}

}  // namespace services::product
