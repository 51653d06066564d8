// Reads binary dictionary files with the .NET serializer itself and prints what it found, so
// that our C++ writer is judged by the real reader rather than by our own. For each file:
//   FILE <path>
//   TYPE <runtime type>            or   ERROR <exception type>: <message>
//   CASEFOLD <True|False>          whether the comparer finds "a" under "A"
//   COUNT <n>
//   PAIR k:<hex> v:<hex>|null      one line per entry, in enumeration order (UTF-8 as hex)
// and the dictionary written back by the same serializer to <path>.mono.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

static class NrbfReadBack {
  static string Hex(string s) {
    return BitConverter.ToString(new UTF8Encoding(false, true).GetBytes(s)).Replace("-", "");
  }

  static int Main(string[] args) {
    var formatter = new BinaryFormatter();
    foreach (var path in args) {
      Console.WriteLine("FILE " + path);
      try {
        object graph;
        using (var stream = File.OpenRead(path)) graph = formatter.Deserialize(stream);
        Console.WriteLine("TYPE " + graph.GetType().FullName);
        var dictionary = graph as Dictionary<string, string>;
        if (dictionary == null) continue;
        Console.WriteLine("CASEFOLD " + dictionary.Comparer.Equals("a", "A"));
        Console.WriteLine("COUNT " + dictionary.Count);
        foreach (var pair in dictionary) {
          Console.WriteLine("PAIR k:" + Hex(pair.Key) + " v:" + (pair.Value == null ? "null" : Hex(pair.Value)));
        }
        using (var stream = File.Create(path + ".mono")) formatter.Serialize(stream, dictionary);
      } catch (Exception e) {
        Console.WriteLine("ERROR " + e.GetType().FullName + ": " + e.Message.Replace('\n', ' '));
      }
    }
    return 0;
  }
}
