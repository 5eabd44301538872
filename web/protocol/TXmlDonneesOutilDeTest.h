#pragma once
// Copies of the requests and answers for the test tool (option
// `TestServeurHTTP_Enregistrement`), one file per document:
// "<session>_<request>__test.xml" for a request, "..._test_Reponse.xml" for
// its answer, and a line "<session>_<request>" appended to "test.txt" after
// each request when that file exists (the tool creates it to ask for the
// list). The folder is taken under the debug captures' root, never under the
// web root; a path that would leave it is refused. Files get mode 0600 and
// the secrets of the documents are replaced by "***". Errors are ignored:
// the request goes on unchanged. Main thread only.
#include "core/Types.h"

namespace web::protocol {

class TXmlDonneesOutilDeTest {
 public:
  // False when nothing was written (no root element, no captures' root,
  // a path refused, a file error).
  static bool Sauver(core::StringView ADonnees, core::Cardinal ANumeroSession, core::Cardinal ANumeroRequete,
                     core::StringView AChemin, bool AEstReponse);
  // The recorded request as Sauver wrote it (secrets masked); empty when absent.
  static core::String LireFichier(core::Cardinal ANumeroSession, core::Cardinal ANumeroRequete, core::StringView AChemin);
};

}  // namespace web::protocol
